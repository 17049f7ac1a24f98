#!/usr/bin/env bash
# `cmake --install` of a build into a scratch DESTDIR: the programs side by side, the samples, the
# desktop entry (valid for desktop-file-validate, opening a file with %f, naming the .tsk type),
# the icons, and the file type (valid XML that update-mime-database takes and maps *.tsk to).
# The installed programs then solve an installed sample and find each other.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

prefix=/opt/ilp-tutor-check
DESTDIR="$scratch" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$scratch$prefix"

for f in bin/ilp-tutor bin/ilp-tutor-window; do
  [ -x "$root/$f" ] || fail "$f is not installed as a program"
done
entry="$root/share/applications/ilp-tutor.desktop"
mime="$root/share/mime/packages/ilp-tutor.xml"
for f in "$entry" "$mime" \
         "$root/share/icons/hicolor/64x64/apps/ilp-tutor.png" \
         "$root/share/icons/hicolor/scalable/apps/ilp-tutor.svg" \
         "$root/share/ilp-tutor/samples/gomory1_small.tsk" \
         "$root/share/ilp-tutor/samples/README.md"; do
  [ -f "$f" ] || fail "missing ${f#"$scratch"}"
done

# The desktop entry.
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the desktop entry"
grep -qx "Exec=$prefix/bin/ilp-tutor %f" "$entry" || fail "Exec does not start the installed program with %f"
grep -qx 'MimeType=application/x-ilp-tutor-task;' "$entry" || fail "no MimeType for .tsk files"
grep -qx 'Icon=ilp-tutor' "$entry" || fail "the icon is not the installed one"
for key in 'Name' 'Name\[ru\]' 'Comment' 'Comment\[ru\]'; do
  grep -q "^$key=." "$entry" || fail "no $key in the desktop entry"
done

# The icons: a 64 × 64 PNG and an SVG document.
file_png=$(head -c 24 "$root/share/icons/hicolor/64x64/apps/ilp-tutor.png" | od -An -tx1 | tr -d ' \n')
[ "${file_png:0:16}" = "89504e470d0a1a0a" ] || fail "the PNG icon is not a PNG file"
[ "${file_png:32:16}" = "0000004000000040" ] || fail "the PNG icon is not 64 × 64"
xmllint --noout "$root/share/icons/hicolor/scalable/apps/ilp-tutor.svg" || fail "the SVG icon is not XML"

# The file type: valid XML, taken by update-mime-database, *.tsk mapped to it.
xmllint --noout "$mime" || fail "the MIME package is not well-formed XML"
mimedb="$scratch/mime"
mkdir -p "$mimedb/packages"
cp "$mime" "$mimedb/packages/"
messages=$(update-mime-database -V "$mimedb" 2>&1) || fail "update-mime-database failed: $messages"
if grep -qiE 'warning|error|invalid|unknown' <<<"$messages"; then
  fail "update-mime-database complains: $messages"
fi
grep -q ':application/x-ilp-tutor-task:\*\.tsk$' "$mimedb/globs2" || fail "*.tsk is not mapped to the type"

# The installed programs: the command line solves an installed sample; without a display the
# window's program, found beside ilp-tutor, says so.
out=$("$root/bin/ilp-tutor" solve --brief "$root/share/ilp-tutor/samples/gomory1_small.tsk") ||
  fail "the installed ilp-tutor cannot solve an installed sample"
[ -n "$out" ] || fail "the installed ilp-tutor printed no report"
status=0
msg=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/ilp-tutor" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "the installed window program without a display ended with $status"
grep -q 'нет дисплея' <<<"$msg" || fail "the installed window program did not start: $msg"
echo "install layout: ok"
