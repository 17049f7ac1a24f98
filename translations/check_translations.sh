#!/usr/bin/env bash
# Checks that every text of the window has its translation: runs lupdate over the window's
# sources into a copy of the .ts file (so a text added or changed in the sources shows up as a new
# message) and fails on any message that is unfinished, vanished or empty, or on a Russian text of
# ui/*Texts.h left unmarked.
# Usage: check_translations.sh LUPDATE TS_FILE UI_DIR
set -euo pipefail
lupdate=$1 ts=$2 ui=$3

# A Russian text in ui/*Texts.h that is not marked never reaches the .ts file: each must be.
unmarked=$(LC_ALL=C awk '
  /^inline constexpr const char\* k[A-Za-z0-9_]+ =/ {
    text = $0
    if ($0 ~ /=[ ]*$/) { getline next_line; text = text next_line }
    if (text !~ /QT_TRANSLATE_NOOP/ && text ~ /[\200-\377]/) print FILENAME ": " text
  }' "$ui"/*Texts.h)
if [ -n "$unmarked" ]; then
  echo "$unmarked"
  echo "these texts are not marked with QT_TRANSLATE_NOOP(\"TForm1\", ...)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
"$lupdate" -silent "$ui"/*.cpp "$ui"/*.h -locations none -target-language en -source-language ru \
  -ts "$work/copy.ts"

count() { xmllint --xpath "count($1)" "$work/copy.ts"; }
messages=$(count '//message')
unfinished=$(count '//message[translation/@type="unfinished" or translation/@type="vanished" or translation/@type="obsolete"]')
empty=$(count '//message[normalize-space(translation)=""]')
echo "messages: $messages, unfinished or stale: $unfinished, empty: $empty"
if [ "$messages" -eq 0 ] || [ "$unfinished" -ne 0 ] || [ "$empty" -ne 0 ]; then
  xmllint --xpath '//message[translation/@type or normalize-space(translation)=""]/source' \
    "$work/copy.ts" 2>/dev/null | head -40 || true
  echo "translations/$(basename "$ts") is not complete: run 'cmake --build BUILD --target update_translations' and translate the messages listed" >&2
  exit 1
fi
