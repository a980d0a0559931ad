# shellcheck shell=bash
# Shared set-up of ./test and ./play (sourced, not run): installs the missing
# Debian packages of .ci/packages and configures and builds the release preset.
# Expects `set -euo pipefail` from the caller.

BRUMO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

brumo_install_packages() {
  local missing=() line pkg status
  while IFS= read -r line || [[ -n "$line" ]]; do
    pkg="${line%%#*}"
    pkg="${pkg//[[:space:]]/}"
    [[ -n "$pkg" ]] || continue
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
  done <"$BRUMO_ROOT/.ci/packages"
  ((${#missing[@]} == 0)) && return 0

  if ! command -v apt-get >/dev/null; then
    echo "error: missing packages and no apt-get: ${missing[*]}" >&2
    return 1
  fi
  local sudo=()
  if [[ "$(id -u)" -ne 0 ]]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}

brumo_jobs() { nproc 2>/dev/null || echo 2; }

# Configures build/release (idempotent) and builds the given targets (all when none).
# shellcheck disable=SC2120
brumo_build_release() {
  cd "$BRUMO_ROOT" || return
  cmake --preset release
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build --preset release -j "$(brumo_jobs)" "${targets[@]}"
}
