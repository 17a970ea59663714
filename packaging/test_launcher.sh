#!/bin/sh
# Runs the launcher with a stand-in game that records where it was started and
# with which arguments, for the data folders players may have.
# Usage: test_launcher.sh LAUNCHER PATH_FROM_LAUNCHER_TO_GAME
set -u
launcher=$1
to_game=$2
scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Install layout: the launcher in bin/, the stand-in game where it looks.
mkdir -p "$scratch/prefix/bin"
cp "$launcher" "$scratch/prefix/bin/quorvex"
game=$scratch/prefix/bin/$to_game
mkdir -p "$(dirname -- "$game")"
cat > "$game" <<'GAME'
#!/bin/sh
pwd > "$RECORD.where"
echo "$#" > "$RECORD"
GAME
chmod +x "$scratch/prefix/bin/quorvex" "$game"
record=$scratch/record
start=$scratch/start
mkdir -p "$start"

# run EXPECTED_FOLDER ENV-ASSIGNMENTS... : starts the launcher from another
# folder, with extra arguments it must not pass on, and checks where the game ran.
run() {
  expected=$1
  shift
  rm -f "$record"
  (cd "$start" && env -u XDG_DATA_HOME RECORD="$record" "$@" "$scratch/prefix/bin/quorvex" --stray 'arg *') \
    || { fail "launcher failed for $expected"; return; }
  [ -d "$expected" ] || { fail "no data folder $expected"; return; }
  [ -e "$record" ] || { fail "game did not start for $expected"; return; }
  where=$(cat "$record.where")
  count=$(cat "$record")
  [ "$where" = "$(cd -- "$expected" && pwd -P)" ] || fail "game ran in '$where', not '$expected'"
  [ "$count" = 0 ] || fail "game was given $count arguments"
}

home=$scratch/home
mkdir -p "$home"
run "$home/.local/share/quorvex" HOME="$home"
run "$home/.local/share/quorvex" HOME="$home" XDG_DATA_HOME=
run "$home/.local/share/quorvex" HOME="$home" XDG_DATA_HOME=relative/data
run "$scratch/xdg/quorvex" HOME="$home" XDG_DATA_HOME="$scratch/xdg"

# Odd folder names are only ever a folder: nothing in them may run.
odd='My Data/$(touch pwned1) `touch pwned2`; touch pwned3 && -x *'
run "$scratch/$odd/quorvex" HOME="$home" XDG_DATA_HOME="$scratch/$odd"
newline="$scratch/line
break"
run "$newline/quorvex" HOME="$home" XDG_DATA_HOME="$newline"
strays=$(find "$scratch" -name 'pwned?')
[ -z "$strays" ] || fail "a folder name ran a command: $strays"

# A new data folder is private; an existing one keeps its mode.
mode=$(stat -c %a "$scratch/xdg/quorvex")
[ "$mode" = 700 ] || fail "new data folder has mode $mode"
mkdir -p "$scratch/shared/quorvex" && chmod 755 "$scratch/shared/quorvex"
run "$scratch/shared/quorvex" HOME="$home" XDG_DATA_HOME="$scratch/shared"
mode=$(stat -c %a "$scratch/shared/quorvex")
[ "$mode" = 755 ] || fail "existing data folder changed to mode $mode"

# No home and no data folder: a clear refusal, and the game does not start.
rm -f "$record"
if (cd "$start" && env -u XDG_DATA_HOME -u HOME RECORD="$record" "$scratch/prefix/bin/quorvex") 2>/dev/null; then
  fail "launcher started without a home folder"
fi
[ ! -e "$record" ] || fail "game started without a home folder"

# A data folder that cannot be made (a file stands in the way).
touch "$scratch/blocked"
if (cd "$start" && env RECORD="$record" HOME="$home" XDG_DATA_HOME="$scratch/blocked" "$scratch/prefix/bin/quorvex") 2>/dev/null; then
  fail "launcher succeeded without its data folder"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures launcher check(s) failed"
  exit 1
fi
echo "launcher: every check passed"
