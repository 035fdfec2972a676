#!/usr/bin/env bash
# The desktop host's command line, no window needed: --help prints every option on standard output and
# exits 0 before opening anything; an unknown option is refused with status 2. Argument: the host.
set -uo pipefail
host=$1

out=$("$host" --help 2>/dev/null)
status=$?
[ $status -eq 0 ] || { echo "--help exited with $status"; exit 1; }
for option in "--size WxH" "--quit-after SECONDS" "--dump PATH" "--renderer NAME" "--help"; do
  grep -qF -- "$option" <<<"$out" || { echo "--help does not list $option:"; echo "$out"; exit 1; }
done

"$host" --no-such-option >/dev/null 2>&1
status=$?
[ $status -eq 2 ] || { echo "an unknown option exited with $status, not 2"; exit 1; }
echo "help and refusal as expected"
