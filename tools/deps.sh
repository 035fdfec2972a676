# Installs the Debian packages named as arguments that are not installed yet; quiet when none is missing.
install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Packages every build needs.
FURNELLE_BUILD_PACKAGES=(build-essential cmake pkg-config libpng-dev zlib1g-dev libpugixml-dev
  libcurl4-openssl-dev openjdk-17-jdk-headless libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev)
# Packages the tests need on top.
# Mesa's EGL and its software GL driver (llvmpipe) draw the GLES tests headless; GLX for the window under Xvfb.
FURNELLE_TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xdotool libegl-mesa0 libgl1-mesa-dri libglx-mesa0
  android-liblog-dev)
