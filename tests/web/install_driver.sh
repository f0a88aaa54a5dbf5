#!/bin/sh
# Installs the browser driver of the page tests, as web/package-lock.json
# locks it, into a folder of the build (never into the sources): puppeteer-core
# alone, which downloads no browser; the tests drive Debian's chromium.
#   install_driver.sh SOURCE_WEB_FOLDER DRIVER_FOLDER
set -eu
mkdir -p "$2"
cp "$1/package.json" "$1/package-lock.json" "$2/"
cd "$2"
[ -d node_modules/puppeteer-core ] && cmp -s package-lock.json node_modules/.package-lock.json.copy && exit 0
npm ci --no-audit --no-fund --loglevel=error
cp package-lock.json node_modules/.package-lock.json.copy
