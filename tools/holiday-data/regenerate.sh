#!/usr/bin/env bash
# Rebuilds db/holidays.tsv, the official holidays and make-up workdays, from the pinned
# chinese-days release.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

cd "$here"
npm ci --no-audit --no-fund --silent

tmp="$(mktemp)"
trap 'rm -f "$tmp"' EXIT
node generate.js "$tmp"
mv "$tmp" "$root/db/holidays.tsv"
trap - EXIT
echo "wrote $root/db/holidays.tsv ($(wc -l < "$root/db/holidays.tsv") days)"
