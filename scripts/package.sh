#!/usr/bin/env bash
# Builds the Debian package into build-pkg/ (or $FIVELET_PKG_BUILD_DIR) with
# Debian's own build flags, then checks it: the files it must hold, every file
# of data/ among them, the versions it states, lintian and the manual page.
# Prints the path of the package on the last line.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FIVELET_PKG_BUILD_DIR:-$root/build-pkg}"
jobs="$(nproc 2>/dev/null || echo 2)"

if [ ! -f "$build/CMakeCache.txt" ]; then
    # The flags Debian builds its packages with, all hardening included.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    export CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)"
    export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
    export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_INSTALL_PREFIX=/usr -DFIVELET_BUILD_TESTS=OFF -DFIVELET_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$jobs" >/dev/null
rm -f "$build"/fivelet_*.deb
if ! (cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1); then
    cat "$build/cpack.log" >&2
    exit 1
fi
deb="$(ls "$build"/fivelet_*.deb)"

problems=0
fail() {
    echo "package: $*" >&2
    problems=$((problems + 1))
}

# The files a player's system needs to find.
dpkg-deb --contents "$deb" >"$build/contents.txt"
awk '{ print $6 }' "$build/contents.txt" | sed 's|^\./|/|' >"$build/files.txt"
for file in \
    /usr/games/fivelet \
    /usr/share/games/fivelet/deal.wav \
    /usr/share/games/fivelet/yes.wav \
    /usr/share/games/fivelet/no.wav \
    /usr/share/games/fivelet/fivelet.hlp \
    /usr/share/applications/fivelet.desktop \
    /usr/share/icons/hicolor/scalable/apps/fivelet.svg \
    /usr/share/metainfo/org.fivelet.fivelet.metainfo.xml \
    /usr/share/man/man6/fivelet.6.gz \
    /usr/share/doc/fivelet/copyright \
    /usr/share/doc/fivelet/changelog.gz; do
    grep -qxF "$file" "$build/files.txt" || fail "$file is missing"
done
# The sound module sits in the package's own folder of the library folder.
grep -qx '/usr/lib/[^/]*/fivelet/fivelet_sound\.so' "$build/files.txt" ||
    fail "the sound module is missing"
# Whatever is added to data/ is installed too; these are installed under
# another name.
while IFS= read -r path; do
    name="$(basename "$path")"
    case "$path" in
    CMakeLists.txt) continue ;;
    fivelet.6) name=fivelet.6.gz ;;
    fivelet.metainfo.xml) name=org.fivelet.fivelet.metainfo.xml ;;
    esac
    grep -q "/$name\$" "$build/files.txt" || fail "data/$path is not installed"
done < <(cd "$root/data" && find . -type f -printf '%P\n' | sort)

# One version everywhere: the project's, the newest release in the metainfo,
# the newest changelog entry and the manual page's.
version="$(dpkg-deb --field "$deb" Version)"
metainfo_version="$(grep -o '<release version="[^"]*"' "$root/data/fivelet.metainfo.xml" |
    head -n 1 | cut -d'"' -f2)"
changelog_version="$(head -n 1 "$root/packaging/changelog" | sed -n 's/^fivelet (\([^)]*\)).*/\1/p')"
manual_version="$(sed -n 's/^\.TH .*"Fivelet \([^"]*\)".*/\1/p' "$root/data/fivelet.6")"
[ "$manual_version" = "$version" ] || fail "the manual page is of version $manual_version, not $version"
[ "$metainfo_version" = "$version" ] || fail "metainfo's newest release is $metainfo_version, not $version"
[ "$changelog_version" = "$version" ] || fail "changelog's newest entry is $changelog_version, not $version"
for field in Section:games "Recommends:gnome-cards-data, qt6-wayland"; do
    value="$(dpkg-deb --field "$deb" "${field%%:*}")"
    [ "$value" = "${field#*:}" ] || fail "${field%%:*} is '$value', not '${field#*:}'"
done
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' ||
    fail "Depends does not name the Qt libraries: $(dpkg-deb --field "$deb" Depends)"

# The manual page renders without a warning, as man and lintian read it and
# with all of groff's warnings on.
if ! warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$root/data/fivelet.6" 2>&1 >/dev/null)" ||
    [ -n "$warnings" ]; then
    fail "the manual page has warnings: $warnings"
fi
if ! warnings="$(groff -ww -man -Tutf8 -z "$root/data/fivelet.6" 2>&1)" || [ -n "$warnings" ]; then
    fail "groff -ww warns of the manual page: $warnings"
fi

# No error from lintian; what it warns of is printed.
if command -v lintian >/dev/null; then
    lintian --fail-on error --display-info "$deb" >"$build/lintian.txt" 2>&1 ||
        fail "lintian reports errors"
    sed 's/^/lintian: /' "$build/lintian.txt"
else
    fail "lintian is not installed (scripts/deps.sh installs it)"
fi

if [ "$problems" -ne 0 ]; then
    echo "package: $problems problem(s) in $deb" >&2
    exit 1
fi
echo "$deb"
