#!/usr/bin/env bash
# An install into a temporary prefix, tried as a new user would: the installed files, the desktop
# entry and metadata validated, then two starts of the installed program in a virtual display
# with a read-only prefix and a new home folder: no message box, the page given on the command
# line opens, the settings are kept in ~/.config/kivet and read back, nothing lands in the prefix.
#   installed_program.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/../support/shown_program.sh"
work=$(mktemp -d /tmp/kivet-install-XXXXXX)
cleanup() {
    stop_shown_program
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanup EXIT
for tool in desktop-file-validate appstreamcli Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps"
done

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kivet share/kivet/english.dct share/kivet/english.aff \
    share/applications/kivet.desktop share/icons/hicolor/scalable/apps/kivet.svg \
    share/metainfo/kivet.metainfo.xml share/man/man1/kivet.1; do
    [ -f "$prefix/$file" ] || fail "the install has no $file"
done
desktop-file-validate "$prefix/share/applications/kivet.desktop" >"$work/output" ||
    fail "desktop-file-validate: $(cat "$work/output")"
# The desktop entry's name kivet.desktop is the program's own, so its id is no reverse domain.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$prefix/share/metainfo/kivet.metainfo.xml" >/dev/null ||
    fail "appstreamcli rejects the metadata"

chmod -R a-w "$prefix"
# Root may write anyway, so the prefix is also compared file by file afterwards.
listing() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
before=$(listing)

start_as_new_user "$work"
run() { run_shown "$prefix/bin/kivet" "$@"; }

run page.html
settings=$HOME/.config/kivet/kivet.ini
[ -f "$settings" ] || fail "no settings in ~/.config/kivet"
[ -f "$HOME/.config/kivet/kcustom.txt" ] || fail "no tag list in ~/.config/kivet"
grep -q "^1=$work/page.html" "$settings" || fail "the page did not open: $(cat "$settings")"
[ "$(stat -c %a "$HOME/.config/kivet")" = 700 ] || fail "the settings folder is open to others"

# A choice that only the settings file keeps: the second start must read it back.
sed -i 's/^Toolbar=.*/Toolbar=L/' "$settings"
run
grep -q '^Toolbar=L' "$settings" || fail "the settings were not read back: $(cat "$settings")"
grep -q "^1=$work/page.html" "$settings" || fail "the history was lost: $(cat "$settings")"

[ "$(listing)" = "$before" ] || fail "the program wrote into the prefix"
echo "installed program: all checks passed"
