# The Debian 12 packages that ./run and ./test need, and their installation. Sourced by both.

run_packages=(
  # building
  g++ cmake ninja-build pkg-config ccache mold librsvg2-bin
  # the window, text and sound
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfribidi-dev libpng-dev
  fonts-lemonada
  # the save, the network and links
  libsqlite3-dev libsecret-1-dev libsodium-dev libcurl4-openssl-dev ca-certificates xdg-utils
  # everywhere
  libcli11-dev libfmt-dev libglm-dev libspdlog-dev nlohmann-json3-dev
)

test_packages=(
  libgtest-dev libgmock-dev libcpp-httplib-dev
  clang-format
  clang-tidy-16 # the default one, 14, cannot read all of C++20
  sox libsox-fmt-base
  sqlite3 # to damage a save as another program would
  xvfb xdotool
)

# Installs those of the given packages that are missing. On another system it only lists them.
install_packages() {
  if ! grep -qsx 'ID=debian' /etc/os-release; then
    echo "This is not Debian, so nothing is installed. The build needs the equivalents of:" >&2
    echo "  $*" >&2
    return
  fi

  local installed package missing=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}" >&2
  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null ||
      { echo "There is no sudo here: install them as root, then try again." >&2 && return 1; }
    as_root=(sudo)
  fi
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
  # One unreachable source should not stop an installation that the others can serve.
  "${apt[@]}" update >&2 || true
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2 </dev/null
}
