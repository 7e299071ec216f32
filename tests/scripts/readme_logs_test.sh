#!/usr/bin/env bash
# The README says how to read the logs, which the client writes as the game does (GBK text, CRLF line
# ends): the command it gives turns a log line of that kind into the UTF-8 line a terminal shows.
#   tests/scripts/readme_logs_test.sh SOURCE_DIR
set -uo pipefail
src=${1:?usage: readme_logs_test.sh SOURCE_DIR}
readme="$src/README.md"
# The backticked command that reads a log (FILE standing for the log's name), joined across line breaks.
command=$(tr '\n' ' ' <"$readme" | grep -o '`iconv -f GBK[^`]*`' | head -n 1 | tr -d '`')
if [ -z "$command" ]; then
  echo "README.md gives no iconv -f GBK command for the logs"
  exit 1
fi
if ! grep -q "GBK" "$readme" || ! grep -q "CRLF" "$readme"; then
  echo "README.md does not say that the logs are GBK with CRLF line ends"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# "12:00:00 版本错误" in GBK with a CRLF line end, as the error log holds a box's text.
printf '12:00:00 \xb0\xe6\xb1\xbe\xb4\xed\xce\xf3\r\n' >"$work/ErrorLog.log"
shown=$(cd "$work" && eval "${command//FILE/ErrorLog.log}")
if [ "$shown" != "12:00:00 版本错误" ]; then
  echo "README.md's command ($command) shows: $(printf '%q' "$shown")"
  exit 1
fi
echo "README.md's command reads a log: $command"
