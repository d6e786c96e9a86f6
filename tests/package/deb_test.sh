#!/usr/bin/env bash
# The Debian package installed into this system with apt, tried as a new user would, then purged:
# dpkg lists the program, desktop entry, icon, metadata, manual page and dictionary; the installed
# program shows its window (and no message box) in a virtual display with a new home folder and
# keeps its settings there; after the purge nothing of it is left outside that home folder.
# It changes the real system, so it needs root and a system where kivet is not installed.
#   deb_test.sh PACKAGE_FILE
set -euo pipefail
source "$(dirname "$0")/../support/shown_program.sh"
package=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || fail "installing the package needs root"
for tool in apt-get Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps"
done
status() { dpkg-query -W -f='${db:Status-Status}' kivet 2>/dev/null || true; }
case $(status) in
"" | not-installed) ;;
*) fail "kivet is on this system already ($(status)): remove it first" ;;
esac

work=$(mktemp -d /tmp/kivet-deb-test-XXXXXX)
installed=""
apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq "$@"; }
cleanup() {
    stop_shown_program
    [ -z "$installed" ] || apt purge kivet >/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Every path of the system outside the home folders, before the install and after the purge.
system() { find /usr /etc /opt /var/lib/dpkg/info -xdev -printf '%p\n' 2>/dev/null | sort; }
system >"$work/before"

installed=yes
apt install --no-install-recommends "$package" >"$work/apt.log" 2>&1 ||
    fail "apt-get install: $(cat "$work/apt.log")"
[ "$(status)" = installed ] || fail "kivet is not installed after apt-get install: $(status)"
dpkg -L kivet >"$work/files"
for file in /usr/bin/kivet /usr/share/applications/kivet.desktop \
    /usr/share/icons/hicolor/scalable/apps/kivet.svg /usr/share/metainfo/kivet.metainfo.xml \
    /usr/share/man/man1/kivet.1.gz /usr/share/kivet/english.dct /usr/share/kivet/english.aff; do
    grep -qx "$file" "$work/files" || fail "dpkg -L kivet does not list $file"
    [ -f "$file" ] || fail "$file is not a readable file"
done

start_as_new_user "$work"
run_shown /usr/bin/kivet page.html
settings=$HOME/.config/kivet/kivet.ini
[ -f "$settings" ] || fail "no settings in ~/.config/kivet"
grep -q "^1=$work/page.html" "$settings" || fail "the page did not open: $(cat "$settings")"

apt purge kivet >"$work/apt.log" 2>&1 || fail "apt-get purge: $(cat "$work/apt.log")"
installed=""
case $(status) in
"" | not-installed) ;;
*) fail "kivet is still on the system after the purge: $(status)" ;;
esac
while read -r path; do
    [ -d "$path" ] && [ ! -L "$path" ] && continue
    [ ! -e "$path" ] && [ ! -L "$path" ] || fail "the purge left $path"
done <"$work/files"
[ ! -e /usr/share/kivet ] || fail "the purge left /usr/share/kivet"
system >"$work/after"
diff "$work/before" "$work/after" >"$work/left" || fail "the purge left: $(cat "$work/left")"
echo "Debian package: all checks passed"
