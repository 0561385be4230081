#!/usr/bin/env bash
# The installed game: installs the build into a temporary prefix and checks what a distribution
# checks (the desktop entry, the AppStream metadata, the man page), then plays the installed
# game from another folder with a home of its own: it must find its data, save in the XDG data
# folder, leave nothing where it was started, and take its settings from settings.ini. Last,
# the .deb: its files, section and dependencies.
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
app=org.quorvex.Quorvex
for f in bin/quorvex lib/quorvex/quorvex-sdl.so share/quorvex/QUORVEX1.DAT share/quorvex/QUORVEX2.DAT \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/man/man6/quorvex.6.gz \
         share/doc/quorvex/LICENSE; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "the ${size}px icon is $(file -b "$icon")"
done

desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt" >&2; fail "appstreamcli validate"; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/quorvex.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"

# The installed game, from a folder of its own, with a home of its own and no XDG variables.
mkdir -p "$work/home" "$work/elsewhere"
cd "$work/elsewhere"
play() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" "$prefix/bin/quorvex" --seed 1 "$@"
}
paths=$(play --paths)
grep -qx "data:     $prefix/share/quorvex" <<<"$paths" || fail "--paths data: $paths"
grep -qx "saves:    $work/home/.local/share/quorvex" <<<"$paths" || fail "--paths saves: $paths"
grep -qx "settings: $work/home/.config/quorvex/settings.ini" <<<"$paths" || fail "--paths settings: $paths"
[ ! -e "$work/home/.local" ] || fail "--paths made a folder"

transcript=$(printf '\nget all\nsave\n1\nquit\ny\n' | play T 2>&1)
grep -q "Your office." <<<"$transcript" || fail "the installed game did not start: $transcript"
[ -s "$work/home/.local/share/quorvex/QuorVex.SGM" ] || fail "no save in the XDG data folder"
[ "$(stat -c %a "$work/home/.local/share/quorvex")" = 700 ] || fail "the save folder is open to others"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "left behind: $(ls -A "$work/elsewhere")"

# settings.ini changes the next start; a line the game does not understand is reported once.
mkdir -p "$work/home/.config/quorvex"
printf 'upper = yes\ncolour = green\n' >"$work/home/.config/quorvex/settings.ini"
transcript=$(printf '\nquit\ny\n' | play T 2>&1)
grep -q "YOUR OFFICE. A DESK" <<<"$transcript" || fail "upper = yes was not used: $transcript"
[ "$(grep -c "unknown setting 'colour'" <<<"$transcript")" = 1 ] || fail "the unknown line not reported once"
grep -q "colour = green" "$work/home/.config/quorvex/settings.ini" || fail "the unknown line was not kept"

# The package.
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/quorvex_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files.txt"
for f in ./usr/bin/quorvex ./usr/lib/quorvex/quorvex-sdl.so ./usr/share/quorvex/QUORVEX1.DAT \
         ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
         ./usr/share/icons/hicolor/256x256/apps/$app.png ./usr/share/man/man6/quorvex.6.gz; do
  grep -qxF "$f" "$work/files.txt" || fail "the package lacks $f"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libsdl2 libadplug; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# Linked in from their archives, so not needed at run time.
for lib in libncurses libtinfo; do
  ! grep -q "$lib" <<<"$depends" || fail "Depends names $lib: $depends"
done
echo "install test passed"
