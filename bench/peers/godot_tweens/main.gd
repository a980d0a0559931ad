# 1,000 sprites x 4 repeating property tweens; prints the mean frame time of
# kFrames frames after kWarmup, measured with OS.get_ticks_usec(), then quits.
extends Node2D

const kSprites = 1000
const kWarmup = 60
const kFrames = 600

var frame = 0
var started = 0

func _ready():
	var image = Image.new()
	image.create(64, 64, false, Image.FORMAT_RGBA8)
	image.fill(Color(0.2, 0.7, 0.6, 0.8))
	var texture = ImageTexture.new()
	texture.create_from_image(image)
	for i in range(kSprites):
		var sprite = Sprite.new()
		sprite.texture = texture
		sprite.position = Vector2(i % 40 * 32, i / 40 * 28)
		add_child(sprite)
		# Durations spread over 0.5 .. 1.4 s, so loops end on different frames.
		var d = 0.5 + (i % 10) * 0.1
		var tween = Tween.new()
		tween.repeat = true
		sprite.add_child(tween)
		tween.interpolate_property(sprite, "position", sprite.position, sprite.position + Vector2(40, 20), d, Tween.TRANS_QUAD, Tween.EASE_OUT)
		tween.interpolate_property(sprite, "scale", Vector2(1, 1), Vector2(2, 2), d, Tween.TRANS_QUAD, Tween.EASE_OUT)
		tween.interpolate_property(sprite, "rotation_degrees", 0.0, 90.0, d, Tween.TRANS_QUAD, Tween.EASE_OUT)
		tween.interpolate_property(sprite, "modulate", Color(1, 1, 1, 1), Color(1, 0.5, 0.2, 0.5), d, Tween.TRANS_QUAD, Tween.EASE_OUT)
		tween.start()

func _process(_delta):
	frame += 1
	if frame == kWarmup:
		started = OS.get_ticks_usec()
	elif frame == kWarmup + kFrames:
		var per_frame = float(OS.get_ticks_usec() - started) / kFrames
		print("godot_frame_us %.1f" % per_frame)
		get_tree().quit()
