#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12 made with debootstrap,
# starts the game from its desktop entry's command as an ordinary user, plays
# one Ten Problem Game, checks that math.txt is in the player's data folder,
# then removes the package and checks that nothing of it is left.
#
# Run as root, on demand (it downloads a Debian base system):
#   packaging/test_install_in_chroot.sh [build/packages/quorvex_*.deb]
# The X server runs outside the chroot and the game inside it draws on it
# through the X socket, so the chroot holds only the package and what it
# depends on. Screenshots go to $SHOTS (default /tmp/quorvex_chroot_shots).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(readlink -f "${1:-$(ls "$here"/../build/packages/quorvex_*.deb | tail -1)}")
mirror=${MIRROR:-http://deb.debian.org/debian}
shots=${SHOTS:-/tmp/quorvex_chroot_shots}

[ "$(id -u)" -eq 0 ] || { echo "chroot test: run as root" >&2; exit 1; }
need=()
for tool in debootstrap:debootstrap xdotool:xdotool import:imagemagick Xvfb:xvfb desktop-file-validate:desktop-file-utils; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}"
fi

root=$(mktemp -d /tmp/quorvex_chroot.XXXXXX)
chmod 755 "$root"   # it becomes /, which every user must be able to enter
xvfb_pid=
cleanup() {
  local status=$?
  if [ "$status" -ne 0 ] && [ -s "$root/tmp/game.log" ]; then
    echo "chroot test: the game said:"; sed -n 1,40p "$root/tmp/game.log"
  fi
  [ -z "${game_pid:-}" ] || kill "$game_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  for mount in "$root/tmp/.X11-unix" "$root/dev" "$root/proc"; do
    if mountpoint -q "$mount"; then umount -R "$mount"; fi
  done
  rm -rf --one-file-system -- "$root"
}
trap cleanup EXIT
step() { echo "chroot test: $*"; }
in_root() { chroot "$root" "$@"; }

step "making a clean Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
  || { tail -20 "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"

step "installing $(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -q >/dev/null
in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$(basename "$deb")" | tail -3
in_root dpkg -L quorvex > "$root/tmp/package_files"
desktop=$(grep '\.desktop$' "$root/tmp/package_files")
desktop-file-validate "$root$desktop"
exec_line=$(sed -n 's/^Exec=//p' "$root$desktop")
step "the desktop entry runs: $exec_line"

step "starting an X server outside the chroot"
mkdir -p "$root/tmp/.X11-unix"
# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$root.display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$root.display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$root.display")"
rm -f "$root.display"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

step "starting the game as a new user, from the desktop entry's command"
in_root useradd --create-home --shell /bin/sh player
read -r -a command_words <<<"$exec_line"
chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player LANG=C.UTF-8 \
  DISPLAY="$DISPLAY" PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
  "${command_words[@]}" >"$root/tmp/game.log" 2>&1 &
game_pid=$!

# shellcheck source=play_game.sh
source "$here/play_game.sh"
mkdir -p "$shots"
if ! open_puzzle_game "Ada Lovelace"; then
  import -window root "$shots/0_failed_start.png" || true
  exit 1
fi
import -window root "$shots/1_puzzle_screen.png"
play_ten_problems
import -window root "$shots/2_game_over.png"

data=$root/home/player/.local/share/quorvex
step "checking $data/math.txt"
[ -f "$data/math.txt" ] || { echo "no math.txt in the data folder"; ls -la "$data" || true; exit 1; }
cat "$data/math.txt"
grep -q '^"Ada Lovelace",' "$data/math.txt" || { echo "math.txt has no record of the game"; exit 1; }
[ "$(in_root stat -c %U /home/player/.local/share/quorvex/math.txt)" = player ] || { echo "math.txt is not the player's"; exit 1; }

click_at "$start_x" "$start_y"; sleep 2
import -window root "$shots/3_score_summary.png"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
sed -n 1,20p "$root/tmp/game.log"

step "removing the package"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q quorvex | tail -2
status=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' quorvex 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = "un " ] || { echo "quorvex is still known to dpkg: $status"; exit 1; }
left=0
while read -r path; do
  if [ -f "$root$path" ] || [ -L "$root$path" ]; then echo "left behind: $path"; left=1; fi
done < "$root/tmp/package_files"
[ "$left" -eq 0 ] || exit 1
[ -f "$data/math.txt" ] || { echo "removing the package took the player's scores"; exit 1; }
step "installed, played, recorded and removed cleanly; screenshots in $shots"
