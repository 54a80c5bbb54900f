#!/usr/bin/env bash
# Drives the presenter over plain HTTP with curl, exactly as presenter/PROTOCOL.md describes:
# read the screen, type into a field, tap a button, answer the alert, pick a row, wait for a
# change. Takes the fixture app's path.
set -euo pipefail
app=${1:?usage: protocol-test.sh PRESENTER_FIXTURE_APP}

output=$(mktemp)
"$app" --port 0 >"$output" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -f "$output"' EXIT

base=""
for _ in $(seq 100); do
  base=$(grep -o 'http://127.0.0.1:[0-9]*' "$output" || true)
  [[ -n "$base" ]] && break
  sleep 0.1
done
[[ -n "$base" ]] || { echo "the app did not start"; cat "$output"; exit 1; }

passed=0
failed=0
check() { # check NAME TEXT PATTERN: TEXT must contain PATTERN
  if grep -qF -- "$3" <<<"$2"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $1: no '$3' in: ${2:0:400}"
  fi
}
action() { curl -s -X POST "$base/api/action" -H 'Content-Type: application/json' -d "$1"; }

screen=$(curl -s "$base/api/screen")
check "first screen" "$screen" '"visibleController":"FixtureViewController"'
check "label text" "$screen" '"text":"Welcome to ZORV"'
revision=$(grep -o '"revision":[0-9]*' <<<"$screen" | tail -1 | cut -d: -f2)

reply=$(action '{"action":"type","key":"nameField","text":"Meera"}')
check "typed" "$reply" '"ok":true'
check "field text" "$reply" '"text":"Meera"'

changes=$(curl -s "$base/api/changes?since=$revision&timeout=5")
new_revision=$(grep -o '[0-9]*' <<<"$changes" | head -1)
if ((new_revision > revision)); then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: revision did not move: $changes"; fi

reply=$(action '{"action":"tap","key":"greetButton"}')
check "alert shown" "$reply" '"message":"Say hello to Meera?"'
reply=$(action '{"action":"tap","key":"greetButton"}')
check "button under the alert is out of reach" "$reply" '"status":"refused"'
reply=$(action '{"action":"tapAlertAction","title":"OK"}')
check "alert answered" "$reply" '"text":"Hello, Meera!"'

# Ids come from the screen: the table's, then a row picked by number.
table=$(node -e '
  let screen = JSON.parse(require("fs").readFileSync(0, "utf8")).screen;
  let found = null;
  const visit = (v) => { if (v.name === "fundTable") found = v.id; (v.children || []).forEach(visit); };
  screen.layers.forEach((l) => visit(l.view));
  process.stdout.write(found || "");' <<<"$reply")
reply=$(action "{\"action\":\"selectRow\",\"view\":\"$table\",\"section\":0,\"row\":4}")
check "row selected" "$reply" '"text":"Selected Fund 5"'

code=$(curl -s -o /dev/null -w '%{http_code}' -X POST "$base/api/action" -H 'Content-Type: application/json' -d '{"action":"tap","view":"v99999"}')
check "unknown view" "$code" "404"

# Only the presenter's own page drives it: another site's page is turned away, and so is a body
# that a form could post without asking first. Nothing is typed.
typed='{"action":"type","key":"nameField","text":"X"}'
code=$(curl -s -o /dev/null -w '%{http_code}' -X POST "$base/api/action" -H 'Content-Type: application/json' -H 'Origin: http://attacker.example' -d "$typed")
check "another site's origin" "$code" "403"
code=$(curl -s -o /dev/null -w '%{http_code}' -X POST "$base/api/action" -H 'Content-Type: application/json' -H 'Sec-Fetch-Site: cross-site' -d "$typed")
check "a cross-site request" "$code" "403"
code=$(curl -s -o /dev/null -w '%{http_code}' -X POST "$base/api/action" -H 'Content-Type: text/plain' -d "$typed")
check "a text/plain body" "$code" "415"
origin=${base%/}
screen=$(curl -s "$base/api/screen" -H "Origin: $origin" -H 'Sec-Fetch-Site: same-origin')
check "the page's own request" "$screen" '"text":"Meera"'

echo "$passed passed, $failed failed"
((failed == 0))
