#!/usr/bin/env bash
# Builds a static Qt 6 (Core, Gui, Widgets, Test; the windows, offscreen and
# minimal platform plugins, the windowsvista style) for 64-bit Windows with
# MinGW-w64, from Debian's own source package, so that velmora.exe can be
# cross-built without any Qt DLL beside it. Debian's host Qt of the same
# version supplies moc, rcc and uic.
#
# The result goes into a cache outside the clone, one folder per Qt version
# and set of options; a second run finds it and costs nothing. Prints the
# install prefix on its last line.
#
# Usage: scripts/build-qt-mingw.sh
# Environment: VELMORA_QT_CACHE (default /var/cache/velmora/qt-mingw)
set -euo pipefail
cache="${VELMORA_QT_CACHE:-/var/cache/velmora/qt-mingw}"
jobs=$(nproc)

# The options decide the cache key, together with the host Qt's version.
# Optimised for size, and without what Velmora and its tests never use (the
# Direct2D platform plug-in among it), which also shortens the build by
# about a fifth. The wintab header is missing from Debian's tarball (no
# tablet events); the direct2d feature itself must stay, the Windows
# platform plug-in does not link without it.
options=(
  -release -optimize-size -static -static-runtime -qt-host-path /usr
  -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-zstd
  -qt-zlib -qt-libpng -no-libjpeg -no-gif -qt-freetype -qt-harfbuzz -qt-pcre
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
  -no-feature-xml -no-feature-vulkan -no-feature-tabletevent -no-feature-direct2d1_1
  -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget -no-feature-datetimeedit
  -no-feature-lcdnumber -no-feature-dial -no-feature-colordialog -no-feature-fontdialog
  -no-feature-wizard -no-feature-undocommand -no-feature-undostack -no-feature-undogroup
  -no-feature-undoview -no-feature-textodfwriter -no-feature-movie -no-feature-textmarkdownreader
  -no-feature-textmarkdownwriter -no-feature-pdf -no-feature-dockwidget -no-feature-toolbox
  -no-feature-splashscreen
)
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
key=$(printf '%s\n' "$host_version" "${options[@]}" | sha256sum | cut -c1-12)
upstream=${host_version%%+*}
prefix="$cache/qt-$upstream-$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$(mktemp -d -t velmora-qt.XXXXXX)"
trap 'rm -rf "$work"' EXIT
echo "== Qt $upstream for MinGW-w64 into $prefix (about 15 minutes on 2 cores)" >&2

# Debian's source package through a private source list and state folder, so
# the machine's apt configuration stays as it is. dpkg-source applies the
# package's patch series, security fixes included.
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
cat >"$apt_dir/sources.list" <<LIST
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
LIST
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "APT::Sandbox::User=root")
apt-get -q "${apt_options[@]}" update >&2
(cd "$work" && apt-get -q "${apt_options[@]}" source "qt6-base=$host_version" >&2)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

# A toolchain of its own: the project's links every program statically,
# which Qt's build of its tools and tests must not take over.
cat >"$work/toolchain.cmake" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
TOOLCHAIN

mkdir -p "$work/build"
cd "$work/build"
"$source_dir/configure" -prefix "$prefix" "${options[@]}" \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1 ||
  { tail -n 60 "$work/configure.log" >&2; exit 1; }
cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log" >&2; exit 1; }
cmake --install . >/dev/null
touch "$prefix/.complete"
echo "$prefix"
