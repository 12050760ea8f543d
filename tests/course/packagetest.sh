#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian packages (calventa, and calventa-web with the web window's
# engine), unpacks them into a scratch root and checks what a learner gets:
# the files in their places, lintian's verdict, the copyright files, changelogs
# and man pages, valid desktop metadata, a clean sample course, no web engine
# at start-up, and the installed program starting in its sample
# course (and in an empty folder, where it finds no course), staying up and
# leaving on SIGTERM.
#   packagetest.sh BUILD_DIR
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/calventa_*.deb)
webdeb=$(ls "$scratch"/out/calventa-web_*.deb)
echo "packages: $(basename "$deb") $(basename "$webdeb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libsdl2-mixer libxrandr2; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib"
done
# The web engine comes only with the web window's package.
if echo "$depends" | grep -qi webengine; then fail "the program's package depends on the web engine"; fi
[ "$(dpkg-deb -f "$deb" Recommends)" = "calventa-web" ] || fail "the program does not recommend calventa-web"
webdepends=$(dpkg-deb -f "$webdeb" Depends)
echo "calventa-web Depends: $webdepends"
echo "$webdepends" | grep -q "libqt6webenginewidgets6" || fail "calventa-web lacks the web engine"
echo "$webdepends" | grep -q "calventa (= " || fail "calventa-web does not depend on calventa"
if dpkg-deb -c "$deb" | grep -q calventa_web; then fail "the web plugin is in the program's package"; fi

root=$scratch/root
dpkg -x "$deb" "$root"
dpkg -x "$webdeb" "$root"
id=org.calventa.Calventa
for f in usr/bin/calventa usr/bin/calventa-check usr/bin/calventa-sample \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png \
         usr/share/calventa/course/exdata/cap1ex1.txt usr/share/calventa/course/expages/gr1.bmp \
         usr/share/calventa/course/exmedia/Latin2b.TTF; do
    [ -e "$root/$f" ] || fail "$f not installed"
done
plugin=$(find "$root/usr/lib" -name calventa_web.so)
[ -n "$plugin" ] || fail "web plugin not installed"
if ldd "$plugin" | grep -q "not found"; then fail "the web plugin's libraries are not all there"; fi
file "$root/usr/share/icons/hicolor/256x256/apps/$id.png" | grep -q "256 x 256" || fail "icon size"

# What a distribution asks of a package: lintian finds nothing but the
# placeholder contact address, while it is the placeholder.
maintainer=$(dpkg-deb -f "$deb" Maintainer)
lintian --tag-display-limit 0 "$deb" "$webdeb" >"$scratch/lintian.log" 2>&1 || true
allowed='^$'
case $maintainer in *@localhost*) allowed='bogus-mail-host' ;; esac
if grep -E '^[EW]: ' "$scratch/lintian.log" | grep -vE "$allowed"; then fail "lintian"; fi
echo "lintian: clean (maintainer $maintainer)"
for p in calventa calventa-web; do
    for f in copyright changelog.gz; do
        [ -s "$root/usr/share/doc/$p/$f" ] || fail "usr/share/doc/$p/$f not installed"
    done
done
for page in calventa calventa-check calventa-sample; do
    man -P cat -M "$root/usr/share/man" "$page" 2>/dev/null | grep -q -- "--version" || fail "man $page"
done

appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry"
grep -q "^Exec=calventa-sample$" "$root/usr/share/applications/$id.desktop" || fail "desktop entry Exec"

"$root/usr/bin/calventa-check" "$root/usr/share/calventa/course" || fail "installed sample course"

if ldd "$root/usr/bin/calventa" | grep -qi webengine; then fail "the program links the web engine"; fi

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$scratch/xdg"
mkdir -m 700 "$scratch/xdg"
"$root/usr/bin/calventa-sample" >"$scratch/run.log" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { cat "$scratch/run.log"; fail "the installed program did not stay up"; }
[ "$(readlink "/proc/$pid/cwd")" = "$root/usr/share/calventa/course" ] || fail "not started in the sample course"
if grep -qi webengine "/proc/$pid/maps"; then fail "the web engine is loaded at start-up"; fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
cat "$scratch/run.log"
[ "$status" -eq 143 ] || fail "exit status $status after SIGTERM, not 143"
echo "installed program: up for 3 s in its sample course, left on SIGTERM with status $status"

# Started where there is no course, it opens on an empty page and waits.
mkdir "$scratch/empty"
(cd "$scratch/empty" && exec "$root/usr/bin/calventa") >"$scratch/empty.log" 2>&1 &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { cat "$scratch/empty.log"; fail "the program did not stay up without a course"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 143 ] || { cat "$scratch/empty.log"; fail "exit status $status without a course"; }
echo "installed program without a course: up for 2 s, left on SIGTERM"
