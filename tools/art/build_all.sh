#!/bin/sh
# Regenerates every atlas: runs each picture generator into build/art/frames, then packs every
# sheet into data/atlases/ and its contact sheet into docs/art/.
# Generators: gen_misc1.py, gen_misc2.py and gen_ui.py (which also draws the story panels), and
# every chars_*.py that is a program (the character sheets); chars_*.py without a main block
# are shared modules.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
py=/usr/bin/python3

for gen in gen_misc1.py gen_misc2.py gen_ui.py; do
    echo "== $gen"
    "$py" "$here/$gen"
done
for gen in "$here"/chars_*.py; do
    [ -e "$gen" ] || continue
    if grep -q '__main__' "$gen"; then
        echo "== $(basename "$gen")"
        "$py" "$gen"
    fi
done
echo "== pack"
"$py" "$here/pack.py"
