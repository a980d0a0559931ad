/*
 * Checks the resource store, which answers path lookups from registered entries, mounted folders,
 * typed loaders, makers and object templates. The store is static and shared by the whole process,
 * so the fixture resets it before and after each test and gives each one its own temporary folder
 * to mount. Most tests register or write content, mount the folder, load by path without
 * extension, and then compare values, shared pointers and captured log counts. Those comparisons
 * pin down precedence, caching and how often a failure is reported.
 */
#include "platform/resources/resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/resources/resource_path.h"
#include "tests/common/log_capture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Typed assets as later modules will have them.
struct Picture {
  std::string source;
};
struct Clip {
  std::string source;
};

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    Resources::Reset();
    // mkdtemp overwrites the six X characters in place, so the string must be writable and holds
    // the real folder name afterwards.
    std::string pattern = ::testing::TempDir() + "brumo-resources-XXXXXX";
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    root = pattern;
  }
  ~ResourcesTest() override {
    Resources::Reset();
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // Writes `content` to `relative` under the temp folder; returns the folder.
  std::string Write(const std::string& relative, const std::string& content) {
    const fs::path file = root / relative;
    // An output stream does not create folders, so the parents must exist first. The temporary
    // stream closes at the end of its statement, which puts the content on disk before the
    // function returns.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
  }
  std::string Folder(const std::string& relative) const { return (root / relative).string(); }

  Engine engine;
  testing_support::LogCapture log;
  fs::path root;
};

TEST(ResourcePathTest, AcceptsRelativeSlashPathsAndRefusesEscapes) {
  struct Case {
    const char* path;
    bool valid;
  };
  // Dots are refused only when they make up a whole segment: "..hidden-but-harmless" passes while
  // "a/.." and "a/./b" do not. Empty segments, a leading or trailing slash and backslashes are
  // refused too.
  const Case cases[] = {
      {"ProjectSettings", true},
      {"Sounds/MultiLanguage/English/hello", true},
      {"name.with.dots", true},
      {"..hidden-but-harmless", true},
      {"", false},
      {"/etc/passwd", false},
      {"../secret", false},
      {"a/../../secret", false},
      {"a/..", false},
      {"a/./b", false},
      {"a//b", false},
      {"a/", false},
      {"a\\..\\b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(resource_path::Valid(c.path), c.valid) << c.path;

  EXPECT_EQ(resource_path::Name("LanguageText/Text/English"), "English");
  EXPECT_EQ(resource_path::Folder("LanguageText/Text/English"), "LanguageText/Text");
  EXPECT_EQ(resource_path::Name("ProjectSettings"), "ProjectSettings");
  // Without a slash the whole path is the name and the folder is empty.
  EXPECT_EQ(resource_path::Folder("ProjectSettings"), "");
  EXPECT_TRUE(resource_path::IsUnder("Sounds/NonLanguage/a/b", "Sounds/NonLanguage"));
  // The match ends at a segment boundary, so a longer sibling name that merely begins with the
  // folder's name is not under it. A folder is not under itself either.
  EXPECT_FALSE(resource_path::IsUnder("Sounds/NonLanguageX/a", "Sounds/NonLanguage"));
  EXPECT_FALSE(resource_path::IsUnder("Sounds/NonLanguage", "Sounds/NonLanguage"));
}

TEST_F(ResourcesTest, RegisteredTextsAndMissingOnes) {
  Resources::RegisterText("LanguageText/Text/English", "{\"hello\": 1}");
  auto text = Resources::LoadText("LanguageText/Text/English");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->name(), "English");
  EXPECT_EQ(text->text(), "{\"hello\": 1}");
  EXPECT_EQ(std::string(text->bytes().begin(), text->bytes().end()), text->text());
  EXPECT_EQ(Resources::ReadText("LanguageText/Text/English"), "{\"hello\": 1}");

  EXPECT_EQ(Resources::LoadText("LanguageText/Text/english"), nullptr)
      << "paths are case-sensitive";
  EXPECT_EQ(Resources::LoadText("LanguageText/Text"), nullptr) << "a folder is no resource";
  EXPECT_EQ(Resources::ReadText("Missing"), std::nullopt);
  // A registered text does not answer a request for another asset type at the same path.
  EXPECT_EQ(Resources::Load<Picture>("LanguageText/Text/English"), nullptr);
  // Asking for something absent is an ordinary answer, so none of the misses above may log a
  // warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);

  Resources::Reset();
  EXPECT_EQ(Resources::LoadText("LanguageText/Text/English"), nullptr);
}

TEST_F(ResourcesTest, MountedFilesAreResourcesByRelativePathWithoutExtension) {
  Write("content/ProjectSettings.json", "{}");
  Write("content/LanguageText/Text/English.txt", "hello");
  Write("content/Data/Table.CSV", "a,b");
  // The explicit length of 6 keeps the zero byte and the byte after it; building the string from
  // the literal alone would stop at the zero.
  Write("content/Sounds/NonLanguage/click.wav", std::string("RIFF\0\1", 6));
  Write("content/.hidden.txt", "no");
  Write("content/.git/config.txt", "no");
  ASSERT_TRUE(Resources::Mount(Folder("content")));

  EXPECT_EQ(Resources::ReadText("ProjectSettings"), "{}");
  EXPECT_EQ(Resources::ReadText("LanguageText/Text/English"), "hello");
  EXPECT_EQ(Resources::LoadText("LanguageText/Text/English")->name(), "English");
  EXPECT_EQ(Resources::ReadText("Data/Table"), "a,b") << "extensions match in any case";
  EXPECT_EQ(Resources::LoadText("projectsettings"), nullptr);
  EXPECT_EQ(Resources::LoadText("ProjectSettings.json"), nullptr) << "no extension in paths";
  EXPECT_EQ(Resources::LoadText(".hidden"), nullptr);
  // The dot rule covers folders as well as files: config.txt has an ordinary name but sits below a
  // hidden folder.
  EXPECT_TRUE(Resources::LoadAll<TextAsset>(".git").empty());

  // A sound file is no text asset, but its bytes are there for decoders.
  EXPECT_EQ(Resources::LoadText("Sounds/NonLanguage/click"), nullptr);
  auto raw = Resources::LoadBytes("Sounds/NonLanguage/click");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->bytes().size(), 6u);
  EXPECT_EQ(raw->bytes()[5], 1);

  EXPECT_FALSE(Resources::Mount(Folder("no-such-folder")));
  EXPECT_EQ(log.Count(LogLevel::Warning, "cannot mount"), 1);
}

TEST_F(ResourcesTest, RegisteredEntriesWinOverMountsAndTheFirstMountWins) {
  // Shared exists in both folders and shows which mount wins, while OnlySecond shows that a miss
  // in the first mount falls through to the next.
  Write("first/Shared.txt", "first");
  Write("second/Shared.txt", "second");
  Write("second/OnlySecond.txt", "second only");
  ASSERT_TRUE(Resources::Mount(Folder("first")));
  ASSERT_TRUE(Resources::Mount(Folder("second")));

  EXPECT_EQ(Resources::ReadText("Shared"), "first");
  EXPECT_EQ(Resources::ReadText("OnlySecond"), "second only");
  // Registered after the file has already been read, so the new entry must also displace the
  // remembered file content.
  Resources::RegisterText("Shared", "registered");
  EXPECT_EQ(Resources::ReadText("Shared"), "registered") << "also after the file was cached";
  EXPECT_EQ(Resources::ReadText("OnlySecond"), "second only");
}

TEST_F(ResourcesTest, PathsThatWouldEscapeTheMountAreRefusedWithOneWarning) {
  // This file really exists next to the mounted folder, so a null result below comes from refusing
  // the path and not from a missing file.
  Write("outside.txt", "secret");
  Write("content/inside/file.txt", "inside");
  ASSERT_TRUE(Resources::Mount(Folder("content")));
  ASSERT_EQ(Resources::ReadText("inside/file"), "inside");

  // The absolute path is given without its extension, in the form resources are asked for; with
  // ".txt" the lookup would miss for that reason alone.
  const std::string outside = (root / "outside").string();
  for (const std::string path : {"../outside", "inside/../../outside", outside.c_str()}) {
    EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
    EXPECT_EQ(Resources::LoadBytes(path), nullptr) << path;
    EXPECT_EQ(Resources::Load<Picture>(path), nullptr) << path;
    EXPECT_TRUE(Resources::LoadAll<TextAsset>(path).empty()) << path;
    EXPECT_FALSE(Resources::HasTemplate(path)) << path;
    // The five calls above share one warning per path. The quotes make the match exact: the second
    // path ends in "../outside" too, but has no quote in front of it.
    EXPECT_EQ(log.Count(LogLevel::Warning, "'" + path + "'"), 1) << path;
  }
  // Nor can they be registered.
  Resources::RegisterText("../outside", "x");
  EXPECT_EQ(Resources::ReadText("../outside"), std::nullopt);
  // The count is still 1, so the refused registration and the read after it added no second
  // warning for this path.
  EXPECT_EQ(log.Count(LogLevel::Warning, "'../outside'"), 1);
}

// Journals what its hooks see. The colour is assigned after AddComponent returns, so an Awake that
// ran inside AddComponent would record "unset".
struct Probe : Component {
  explicit Probe(std::vector<std::string>* journal) : journal_(journal) {}
  void Awake() override { journal_->push_back("Awake sees " + colour); }
  void OnEnable() override { journal_->push_back("OnEnable"); }
  std::vector<std::string>* journal_;
  std::string colour = "unset";
};

TEST_F(ResourcesTest, TemplatesInstantiateWithHooksAfterTheBuilder) {
  std::vector<std::string> journal;
  // The builder holds the journal by reference, so the template may only be instantiated while
  // this local vector is alive.
  Resources::RegisterTemplate("UI/FadeScreen", [&](GameObject& root) {
    journal.push_back("build");
    root.AddComponent<Probe>(&journal).colour = "black";
    GameObject& child = GameObject::Create("Indicator", &root.transform());
    child.AddComponent<Probe>(&journal).colour = "white";
  });
  EXPECT_TRUE(Resources::HasTemplate("UI/FadeScreen"));
  EXPECT_FALSE(Resources::HasTemplate("UI"));
  EXPECT_EQ(Resources::Instantiate("UI/Missing"), nullptr);

  GameObject& canvas = GameObject::Create("Canvas");
  // The new object is named after the last path segment, here "FadeScreen", and is placed under
  // the given parent.
  GameObject* fade = Resources::Instantiate("UI/FadeScreen", &canvas.transform());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->name(), "FadeScreen");
  EXPECT_EQ(fade->transform().parent(), &canvas.transform());
  EXPECT_TRUE(fade->activeInHierarchy());
  ASSERT_GE(journal.size(), 1u);
  EXPECT_EQ(journal.front(), "build");
  // The hooks are counted, not compared in sequence, so the test leaves the order between parent
  // and child open. What is fixed is that "build" comes first and both colours are already set.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Awake sees black"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Awake sees white"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnEnable"), 2);
  fade->Validate();

  // Each call builds a fresh object.
  GameObject* second = Resources::Instantiate("UI/FadeScreen");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, fade);
  EXPECT_EQ(second->transform().parent(), nullptr);
}

TEST_F(ResourcesTest, TemplateBuilderMayInstantiateAndRegisterTemplates) {
  Resources::RegisterTemplate("Star", [](GameObject&) {});
  Resources::RegisterTemplate("Sky", [](GameObject& root) {
    // Replacing the entry must not destroy the builder that is still executing. The replacement
    // does nothing, so the Star child found below proves that the old body ran to its end.
    Resources::RegisterTemplate("Sky", [](GameObject&) {});  // replaces the running builder
    Resources::Instantiate("Star", &root.transform());
  });
  GameObject* sky = Resources::Instantiate("Sky");
  ASSERT_NE(sky, nullptr);
  ASSERT_EQ(sky->transform().childCount(), 1);
  EXPECT_EQ(sky->transform().GetChild(0).gameObject().name(), "Star");
}

TEST_F(ResourcesTest, TypedAssetsAreFoundByTheirExactType) {
  auto picture = std::make_shared<const Picture>(Picture{"drawn"});
  auto clip = std::make_shared<const Clip>(Clip{"spoken"});
  // Three entries share one path. Registering a later type must not displace an earlier one,
  // because the type is part of the key.
  Resources::RegisterAsset<Picture>("RateMeModuleRes/rateme", picture);
  Resources::RegisterAsset<Clip>("RateMeModuleRes/rateme", clip);
  Resources::RegisterText("RateMeModuleRes/rateme", "text");

  // Compares pointers: Load returns the very object that was registered.
  EXPECT_EQ(Resources::Load<Picture>("RateMeModuleRes/rateme"), picture);
  EXPECT_EQ(Resources::Load<Clip>("RateMeModuleRes/rateme"), clip);
  EXPECT_EQ(Resources::ReadText("RateMeModuleRes/rateme"), "text");
  EXPECT_EQ(Resources::Load<Picture>("RateMeModuleRes/other"), nullptr);

  // Registering null takes away the entry of that type and leaves the other types at the path
  // alone.
  Resources::RegisterAsset<Picture>("RateMeModuleRes/rateme", nullptr);
  EXPECT_EQ(Resources::Load<Picture>("RateMeModuleRes/rateme"), nullptr);
  EXPECT_EQ(Resources::Load<Clip>("RateMeModuleRes/rateme"), clip);
}

TEST_F(ResourcesTest, LoadAllTakesTheWholeFolderTreeSortedByPath) {
  // The loader stores the file name as the source, so a result shows whether it came from a file
  // or from a registered clip. The files can therefore be empty.
  Resources::RegisterLoader<Clip>({"wav"}, [](const std::string& file) {
    return std::make_shared<const Clip>(Clip{fs::path(file).filename().string()});
  });
  Write("content/Sounds/NonLanguage/music/theme.wav", "");
  Write("content/Sounds/NonLanguage/click.wav", "");
  Write("content/Sounds/NonLanguage/readme.txt", "");
  Write("content/Sounds/NonLanguageX/other.wav", "");
  ASSERT_TRUE(Resources::Mount(Folder("content")));
  auto registered = [](const char* path, const char* source) {
    Resources::RegisterAsset<Clip>(path, std::make_shared<const Clip>(Clip{source}));
  };
  // Registered in reverse alphabetical order and after the mount, so the expected order can only
  // come from sorting by path.
  registered("Sounds/NonLanguage/zap", "registered zap");
  registered("Sounds/NonLanguage/click", "registered click");
  // These two test the edges of the folder: its own name and a sibling with the same beginning
  // both stay out of the result.
  registered("Sounds/NonLanguage", "the folder's own name");
  registered("Sounds/NonLanguage-x/beep", "a sibling");
  Resources::RegisterAsset<Picture>("Sounds/NonLanguage/art", std::make_shared<const Picture>());

  auto sources = [](const std::vector<std::shared_ptr<const Clip>>& clips) {
    std::vector<std::string> out;
    for (const auto& c : clips) out.push_back(c->source);
    return out;
  };
  // Sorted by full path: click, music/theme, zap. The registered click takes the place of
  // click.wav and is not listed beside it, and the picture and the text file are skipped for their
  // type.
  const std::vector<std::string> expected = {"registered click", "theme.wav", "registered zap"};
  EXPECT_EQ(sources(Resources::LoadAll<Clip>("Sounds/NonLanguage")), expected);
  // LoadAll accepts a trailing slash on a folder, although the plain path check refuses one.
  EXPECT_EQ(sources(Resources::LoadAll<Clip>("Sounds/NonLanguage/")), expected);
  EXPECT_EQ(sources(Resources::LoadAll<Clip>("Sounds/NonLanguage/music")),
            std::vector<std::string>{"theme.wav"});
  // An empty folder means the whole store: click, theme and zap, the clip at the folder's own
  // name, and the two siblings make six.
  EXPECT_EQ(Resources::LoadAll<Clip>("").size(), 6u);
  EXPECT_TRUE(Resources::LoadAll<Clip>("Nothing").empty());
  EXPECT_EQ(Resources::LoadAll<Picture>("Sounds").size(), 1u);
}

TEST_F(ResourcesTest, LoaderDecodesMountedFilesOnceAndPrefersItsFirstExtension) {
  std::vector<std::string> decoded;
  // Extensions may be written with or without the dot. Their order is a preference: with both a
  // .png and a .bmp present, the .png is decoded.
  Resources::RegisterLoader<Picture>({".png", "BMP"}, [&](const std::string& file) {
    decoded.push_back(fs::path(file).filename().string());
    // The two ways to fail: an empty pointer is logged as a warning, a thrown exception as an
    // exception.
    if (file.ends_with("broken.png")) return std::shared_ptr<const Picture>();
    if (file.ends_with("throws.png")) throw std::runtime_error("bad header");
    return std::make_shared<const Picture>(Picture{fs::path(file).filename().string()});
  });
  Write("content/Nointernet.bmp", "");
  Write("content/Nointernet.png", "");
  Write("content/Nointernet.txt", "a text of the same name");
  Write("content/broken.png", "");
  Write("content/throws.png", "");
  ASSERT_TRUE(Resources::Mount(Folder("content")));

  auto first = Resources::Load<Picture>("Nointernet");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->source, "Nointernet.png");
  EXPECT_EQ(Resources::Load<Picture>("Nointernet"), first) << "cached";
  // The text file of the same name stays reachable, since texts and pictures are looked up apart.
  EXPECT_EQ(Resources::ReadText("Nointernet"), "a text of the same name");

  // Failures are none, reported once, and not decoded again.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Resources::Load<Picture>("broken"), nullptr);
    EXPECT_EQ(Resources::Load<Picture>("throws"), nullptr);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning, "could not load 'broken'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Exception, "bad header"), 1);
  // One entry per decoded file across all the loads above: repeated loads came from the cache,
  // failures included, and the .bmp was never opened.
  EXPECT_EQ(decoded, (std::vector<std::string>{"Nointernet.png", "broken.png", "throws.png"}));

  // A path without a file for this loader is plainly missing.
  EXPECT_EQ(Resources::Load<Clip>("Nointernet"), nullptr);
  // A registered asset still wins over the decoded one.
  auto drawn = std::make_shared<const Picture>(Picture{"drawn"});
  Resources::RegisterAsset<Picture>("Nointernet", drawn);
  // The decoded picture is already cached here, so registering must override the cache as well.
  EXPECT_EQ(Resources::Load<Picture>("Nointernet"), drawn);
}

// A made asset costs nothing until asked for, is made once and shared, and
// behaves as registered once made; registering the path first means the
// maker never runs.
TEST_F(ResourcesTest, MadeAssetsAreMadeOnTheirFirstLoadOnly) {
  int made = 0;
  // Returns a maker that counts its runs. The counter is shared by reference, but the source is
  // copied, because the parameter is gone once this outer function returns.
  auto make = [&made](std::string source) {
    return [&made, source]() {
      ++made;
      return std::make_shared<const Picture>(Picture{source});
    };
  };
  Resources::RegisterMaker<Picture>("Kit/a", make("a"));
  Resources::RegisterMaker<Picture>("Kit/b", make("b"));
  Resources::RegisterMaker<Picture>("Other/c", make("c"));
  EXPECT_EQ(made, 0);

  auto a = Resources::Load<Picture>("Kit/a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->source, "a");
  EXPECT_EQ(Resources::Load<Picture>("Kit/a"), a);
  EXPECT_EQ(made, 1);
  // Asking for another type neither runs the maker nor finds its product.
  EXPECT_EQ(Resources::Load<Clip>("Kit/a"), nullptr);  // made only as its own type

  // Replaced before anyone asked: the maker never runs.
  auto drawn = std::make_shared<const Picture>(Picture{"drawn"});
  Resources::RegisterAsset<Picture>("Other/c", drawn);
  // Loading everything runs the makers still pending. Only b is made here, which brings the count
  // to 2: a was made before and c was replaced by a registered picture.
  auto all = Resources::LoadAll<Picture>("");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(static_cast<const Picture*>(all[1].get())->source, "b");
  EXPECT_EQ(all[2], drawn);
  EXPECT_EQ(made, 2);

  // A maker that fails is reported once and leaves the path missing.
  Resources::RegisterMaker<Picture>("Kit/broken", []() -> std::shared_ptr<const Picture> {
    throw std::runtime_error("no paint");
  });
  EXPECT_EQ(Resources::Load<Picture>("Kit/broken"), nullptr);
  EXPECT_EQ(Resources::Load<Picture>("Kit/broken"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Exception, "no paint"), 1);
}

}  // namespace
}  // namespace platform
