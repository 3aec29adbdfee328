#!/usr/bin/env bash
# The bash completion of vorlane-tool offers the verbs, each verb's own
# options, folders or files for the values and arguments that name them, and
# nothing for set names and numbers.
#   test_completion.sh COMPLETION_SCRIPT VORLANE_TOOL
set -uo pipefail
script=$1
tool=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/roms" "$tmp/romsmoved"
touch "$tmp/romlist.txt"

# shellcheck source=/dev/null
source "$script"
complete -p vorlane-tool >/dev/null || { echo "FAIL: nothing registered for vorlane-tool" >&2; exit 1; }

status=0
# expect "WORDS..." "EXPECTED": the last word is the one being completed;
# EXPECTED is the sorted candidates, space-separated.
expect() {
  local -a words
  read -r -a words <<<"$1"
  [[ -z $1 || $1 == *" " ]] && words+=("")
  COMP_WORDS=("$tool" "${words[@]}")
  COMP_CWORD=${#words[@]}
  COMPREPLY=()
  completeVorlaneTool
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//')
  if [ "$got" != "$2" ]; then
    echo "FAIL: vorlane-tool $1| offers '$got', expected '$2'" >&2
    status=1
  fi
}

cd "$tmp"
expect "" "--help --version build-catalogue convert-verifyroms existence-report favorites history history-of-play import-catalogue launch-args list make-script picture separate-roms software"
expect "pi" "picture"
expect "--v" "--version"
expect "picture SET --" "--folder --kind --kinds --list --parent --suppress-parent"
expect "picture SET --kind c" "cabinets covers cpanel"           # KIND: a picture kind
expect "convert-verifyroms in.txt -" "--category -o"
expect "make-script x --format 1 --" "--emulator --filename --format --no-options"
expect "picture SET --folder r" "roms romsmoved"          # F: a folder
expect "make-script x -o r" "roms romsmoved"              # DIR: a folder
expect "convert-verifyroms -o r" "romlist.txt roms romsmoved"  # OUT: a file
expect "existence-report r" "romlist.txt roms romsmoved"  # LISTFULL: a file
expect "existence-report romlist.txt r" "roms romsmoved"  # ROMDIR: a folder
expect "existence-report -o out romlist.txt r" "roms romsmoved"  # values are not arguments
expect "make-script x --format " ""                       # N: no candidates
expect "launch-args r" ""                                 # SETNAME: no candidates
expect "launch-args x " ""                                # no more arguments
expect "favorites " "add export-emulator import-emulator list remove"  # one of the alternatives
expect "favorites a" "add"
expect "favorites add " ""                                # SETNAME: no candidates
expect "favorites list " ""                               # nothing follows list
expect "favorites add x " ""
expect "favorites --catalogue r" "romlist.txt roms romsmoved"  # FILE: a file
expect "favorites --catalogue c.xml " "add export-emulator import-emulator list remove"  # values are not arguments
expect "favorites list -" "--catalogue --emulator-file"
expect "favorites import-emulator --emulator-file r" "romlist.txt roms romsmoved"  # FILE: a file
expect "history-of-play " ""                              # SET: no candidates
expect "history-of-play nes " ""                          # LIST:SOFTWARE: no candidates
expect "history-of-play -" "--totals"
expect "list -" "--facet --sort --view"
expect "list --facet s" "samples= screen= screenless= softlist= source= status="  # FACET: the filter's keys
expect "list --facet playable=" "playable=no playable=yes"  # then a key's values
expect "list --facet status=im" "status=imperfect"
expect "list --facet playable = y" "yes"  # as bash splits the word at "="
expect "list --facet year=19" ""
expect "list --view " ""                                   # VIEW: a name
expect "software " "launch-args list lists systems verify"  # the software verb's commands
expect "software list " ""                                  # LIST: a name
expect "software launch-args " ""                           # SYSTEM: a name
expect "software list nes --" "--catalogue --filter"
expect "software list nes --catalogue r" "romlist.txt roms romsmoved"  # FILE: a file
expect "no-such-verb " ""
exit $status
