#!/usr/bin/env bash
# The Debian package made from the install rules: what it holds, its dependencies, a valid desktop entry and
# AppStream description, and the unpacked program answering --version and --help on a terminal without a
# display.
#   tst_package.sh BUILD_FOLDER
set -euo pipefail
BUILD=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
check() { if ! eval "$2"; then echo "FAIL: $1"; failures=$((failures + 1)); else echo "PASS: $1"; fi; }

cmake --build "$BUILD" --target package >"$WORK/build.log" 2>&1 || { cat "$WORK/build.log"; exit 1; }
DEB=$(ls -t "$BUILD"/varnel_*.deb | head -n 1)
dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./|/|' >"$WORK/contents"

for path in /usr/bin/varnel /usr/bin/varnel-database \
  /usr/share/applications/br.com.varnel.Varnel.desktop /usr/share/metainfo/br.com.varnel.Varnel.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/br.com.varnel.Varnel.svg \
  /usr/share/icons/hicolor/16x16/apps/br.com.varnel.Varnel.png \
  /usr/share/icons/hicolor/48x48/apps/br.com.varnel.Varnel.png \
  /usr/share/icons/hicolor/256x256/apps/br.com.varnel.Varnel.png \
  /usr/share/varnel/schema/schema.sql /usr/share/varnel/schema/demo.sql /usr/share/varnel/schema/upgrade.sql \
  /usr/share/varnel/schema/ticketsearch.sql /usr/share/varnel/schema/producttrigrams.sql /usr/share/varnel/schema/history.sql \
  /usr/share/varnel/schema/municipios.tsv \
  /usr/share/varnel/scripts/upgrade-database.sh /usr/share/varnel/scripts/add-indexes.sh \
  /usr/share/varnel/scripts/optimize-ticketsearch.sh; do
  check "the package holds $path" "grep -qx '$path' '$WORK/contents'"
done
check "no test or benchmark program is installed" \
  "[ \"\$(grep -c '^/usr/bin/.' '$WORK/contents')\" -eq 2 ]"

DEPENDS=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $DEPENDS"
for dependency in libqt6widgets6 libqt6sql6 libmariadb3 libcurl4 libxlsxwriter libqt6sql6-mysql qt6-qpa-plugins \
  libqt6webenginewidgets6 libjs-leaflet libofx7; do
  check "the package depends on $dependency" "grep -q '$dependency' <<<\"\$DEPENDS\""
done

mkdir "$WORK/root"
dpkg-deb -x "$DEB" "$WORK/root"
if command -v desktop-file-validate >/dev/null; then
  check "the desktop entry is valid" \
    "desktop-file-validate '$WORK/root/usr/share/applications/br.com.varnel.Varnel.desktop'"
fi
if command -v appstreamcli >/dev/null; then
  check "the metainfo is valid" \
    "appstreamcli validate --no-net '$WORK/root/usr/share/metainfo/br.com.varnel.Varnel.metainfo.xml' >'$WORK/as.log' 2>&1 || { cat '$WORK/as.log'; false; }"
fi

# The libraries the program loads by name when first used (the main window's, the database client's...) are
# there and find everything they link, as the unpacked tree lies.
for library in libvarnel_start libvarnel_shell libvarnel_dbclient libvarnel_network libvarnel_xlsx libvarnel_maps; do
  check "the package holds $library" "[ -f '$WORK/root/usr/lib/varnel/$library.so' ]"
done
check "every library of the package finds what it links" \
  "! ldd '$WORK'/root/usr/lib/varnel/*.so '$WORK/root/usr/bin/varnel' | grep -q 'not found'"

# A terminal without any display.
program() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$WORK/root/usr/bin/varnel" "$@"; }
check "--version answers with the version" "program --version | grep -qx 'Varnel 1\.[0-9.]*'"
check "--help names every option" \
  "program --help >'$WORK/help' && grep -q -- '--config <arquivo>' '$WORK/help' && grep -q -- '--version' '$WORK/help'"
check "a wrong option is refused" "! program --nao-existe >/dev/null 2>&1"

[ "$failures" -eq 0 ]
