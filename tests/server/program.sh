#!/usr/bin/env bash
# The program tells where it listens, answers there, and stops cleanly on SIGTERM.
set -euo pipefail
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

if "$1" --data-dir "$folder" --listen 127.0.0.1:70000; then exit 1; fi

mkfifo "$folder/output"
"$1" --data-dir "$folder/state" --resources "$folder" --listen 127.0.0.1:0 >"$folder/output" &
server=$!
read -r line <"$folder/output"
[[ $line =~ ^listening\ on\ http://127\.0\.0\.1:([0-9]+)$ ]]

exec 3<>"/dev/tcp/127.0.0.1/${BASH_REMATCH[1]}"
printf 'POST /vexhold_api/postnew.php HTTP/1.1\r\nContent-Length: 16\r\n\r\n&m=3&p=1,start,1' >&3
[[ $(tail -n 1 <&3) == 3,13 ]]

kill -TERM $server
wait $server
