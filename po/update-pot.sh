#!/bin/sh
# Gathers the translatable messages of the files in po/POTFILES into
# po/pitank.pot and brings each translation up to date with it:
#   po/update-pot.sh
set -eu
cd "$(dirname "$0")/.."
xgettext --language=C++ --from-code=UTF-8 --keyword=tr --keyword=translatable \
    --package-name=pitank --package-version="$(sed -n 's/^project(pitank VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
    --msgid-bugs-address=none --add-comments=TRANSLATORS: --sort-by-file \
    --files-from=po/POTFILES --output=po/pitank.pot
for po in po/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none "$po" po/pitank.pot
done
