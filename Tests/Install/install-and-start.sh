#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a Linux desktop gets: the program alone in
# bin, its content, the desktop entry, the icons and the AppStream data (validated with the
# desktop's own tools where they are installed). Then starts the installed program from another
# folder, in a window on a virtual display, and checks that it found its content, reached its
# menu without an error and saved its preferences in the XDG data folder when it was closed.
set -euo pipefail
build=$1 source=$2 sanitized=${3:-}
id=org.acornclinic.playdoctor
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

# The program and nothing else: no tests, no playtest, no bake tools.
[[ $(ls "$prefix/bin") == acorn-clinic ]] || fail "bin holds more than the game: $(ls "$prefix/bin" | tr '\n' ' ')"
for path in share/acorn-clinic/Scenes/BuildList.txt share/acorn-clinic/Art/Logo.json \
            share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
            share/icons/hicolor/256x256/apps/$id.png; do
    [[ -s $prefix/$path ]] || fail "$path was not installed"
done
# The art is installed baked; its SVG sources stay behind.
if find "$prefix/share/acorn-clinic" -name '*.svg' | grep -q .; then fail "SVG sources were installed"; fi
# No path of the build machine is compiled in: the program finds its content from where it is. A
# sanitizer build names its source files in its reports, so there only the content lookup is checked,
# by the start below.
[[ $sanitized == sanitized ]] || for dir in "$build" "$source"; do
    if grep -qF "$dir" "$prefix/bin/acorn-clinic"; then fail "the program holds the path $dir"; fi
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
fi
grep -q '^Categories=.*Game;KidsGame;' "$prefix/share/applications/$id.desktop" || fail "categories"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream data"
fi

display=:$((600 + RANDOM % 300))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

mkdir "$work/elsewhere"
cd "$work/elsewhere"
env -u ACORN_CONTENT XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    "$prefix/bin/acorn-clinic" --size 800x450 >"$work/app.log" 2>&1 &
app=$!
timeout 30 xdotool search --sync --onlyvisible --name "Acorn Clinic" >/dev/null ||
    { cat "$work/app.log"; fail "no window appeared"; }
# Long enough for the start-up scenes to hand over to the menu.
sleep 8
kill -0 "$app" 2>/dev/null || { cat "$work/app.log"; fail "the game ended by itself"; }
kill -TERM "$app"
wait "$app" || { cat "$work/app.log"; fail "the game did not end cleanly"; }
app=
if grep -E '^\[(error|exception)\]|^\[warning\] missing ' "$work/app.log"; then fail "the game logged a fault"; fi
[[ -s $work/data/acorn-clinic/preferences.json ]] || { cat "$work/app.log"; fail "no preferences saved"; }
echo "installed in $(du -sh "$prefix" | cut -f1); the installed game started, found its content and saved"
