#!/usr/bin/env bash
# A player moves to a new phone, with the server and each launch of the game a program of its own.
# Usage: moving.sh SERVER DRIVER
set -euo pipefail
driver=$2
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

mkfifo "$folder/output"
"$1" --data-dir "$folder/server" >"$folder/output" &
read -r _ _ url <"$folder/output"

# play PHONE COMMAND...: launches the game, skips the intro, and prints the commands' answers.
play() {
    printf '%s\n' 'press button12_1.png' 'until StartMenu' "${@:2}" |
        "$driver" --data-dir "$folder/$1" --server "$url" | sed -n 's/^= //p'
}

start=('press button_start.png' 'until MainGameLayer')
password='type sesame1234'
who=('pref uid' 'pref uname' 'pref point' 'pref checkkey')

player=$(play old 'press button_start.png' 'until StartRegLayer' 'tap 160 344' 'type 黑 暗+王' \
    'press button07_1.png' 'wait 1' 'tap 160 284' 'tap 160 284' 'tap 160 284' 'until MainGameLayer' "${who[@]}")
id=$(play old texts | sed -n 's/^ID://p')
# The advisor's first lessons would keep a new player from the settings.
sed -i -E 's/^(tutorial[^\t]*)\t.*/\1\t1/' "$folder/old/preferences.txt"

[[ $(play old "${start[@]}" 'tap 295 68' 'until OtherLayer' 'press titlebar25_1.png' 'press titlebar26_1.png' \
    'tap 160 274' "$password" 'press button06_1.png' texts) == *資料轉移登錄完成* ]]

[[ $(play new 'press button15_1.png' 'tap 160 324' "type $id" 'tap 160 264' "$password" \
    'press button06_1.png' 'press button03_1.png' "${start[@]}" "${who[@]}") == "$player" ]]

[[ $(play old 'press button_start.png' 'wait 2' texts) == *錯誤代碼：226* ]]
