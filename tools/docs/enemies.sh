#!/bin/sh
# Remakes docs/enemies.png: each of the enemy kinds that the battle rig lists flies into a quiet battle on a zone
# that suits it and fires at the ship for a moment; the shots are cropped to the kind and its fire and laid out in
# one sheet, labelled with each kind's template name.
# Usage: tools/docs/enemies.sh [PLAYTEST]   (PLAYTEST defaults to build/starwake-playtest)
. "$(dirname "$0")/common.sh"
out="$root/docs/enemies.png"

# The campaign level of each zone: air units fly in space (level 3's dark nebula, whose planet keeps to the left of
# the view), tanks and robots on the desert (level 13), bunkers and silos on the station (level 35), ships at sea
# (level 16).
zone_level() {
  case $1 in
    space) echo 3 ;;
    desert) echo 13 ;;
    station) echo 35 ;;
    sea) echo 16 ;;
  esac
}
# A staged battle runs the endless boss stage's waves in place of the level's own: its first enemy comes after
# four seconds and the opening banner, so until then the frame holds only the kind, the ship and their fire.
# Enemies get this much health, so that the ship's fire never breaks a kind apart.
health=100000
# Shots this far apart (seconds); the sheet keeps the one with the most enemy fire (orange or magenta) in its
# crop, among the shots that have the kind well inside the view and clear of the column where the ship's fire
# rises, if any do: world x from clear_x to inside_x either side, y below inside_y.
gap=0.3
clear_x=0.75
inside_x=2.2
inside_y=3.2
fire='r>0.75 && g<0.7'
# Shots with more than this share of their crop in a blast's bright orange (a broken shot or enemy nearby) come
# after the others; flames and glowing shells fill less.
blast='r>0.85 && g>0.35 && g<0.75 && b<0.3'
blast_most=0.03

# A tile's crop of the 540 x 960 frame by kind: its width and height in pixels and how far down it holds the kind.
# Small craft and meteors; tanks, bunkers and robots; medium craft; craft whose fire spreads wide, all a third of
# the way down, so that their fire shows below them; ships, held in the middle; kinds whose fire rises (the
# submarine's rockets, the missile pit's missile), held low.
crop_size() {
  case $1 in
    S) echo 160 200 0.33 ;;
    G) echo 200 250 0.33 ;;
    M) echo 240 300 0.33 ;;
    L) echo 300 375 0.33 ;;
    X) echo 400 500 0.5 ;;
    U) echo 240 300 0.6 ;;
  esac
}

# One kind a line, in the rig's order: template name, zone, where it flies to (world x y; x 1.55 keeps it clear of
# the ship's fire, which rises at x 0), its crop size, the seconds from its call to the first shot (past its flight
# in, 1.5 s, and the opening banner), how many shots are taken, and a few words on what it is. The submarine's
# rockets rise at once and a blast comes over it soon after, so it has two shots; the missile pit waits 8 to 15 s
# before it opens and fires, so its shots span that wait; the spider robot, in the second wave of its level, is
# shot as it walks down the view.
kinds='
SmallEnemy1 space 1.55 2.3 S 3 8 small enemy 1
SmallEnemy2 space 1.55 2.3 S 3 8 small enemy 2
SmallEnemy3 space 1.55 2.3 S 3 8 small enemy 3
MediumEnemy1 space 1.55 2.3 M 3 8 nine-gun wing
MediumEnemy3 space 1.55 2.3 M 3 8 missile gunship
MediumEnemy8 space 1.55 2.3 M 3 8 round recoil gunner
MediumEnemy5Pink space 1.55 2.3 M 3 8 violet twin hull
MediumEnemy5Red space 1.55 2.3 M 3 8 red delta turret
MediumEnemy2 space 1.55 2.3 M 3 8 hammerhead turret
MediumEnemy10 space 1.55 2.3 M 3 8 flame carrier
MediumEnemy11 space 1.55 2.3 M 3 8 missile carrier
MediumEnemy4 space 1.4 2.4 L 3 8 spinning gun star
MediumEnemy4Laser space 1.4 2.4 L 3 8 laser gun star
MediumEnemy5 space 1.55 2.3 M 3 8 laser sweeper
MediumEnemy7 space 1.55 2.3 M 3 8 spider
mEnemy25 space 1.55 2.3 M 3 8 manta gunship
mEnemy13 space 1.4 2.4 L 3 8 ring burster
MEnemy14 space 1.55 2.3 M 3 8 machine-gun carrier
mEnemy9 space 1.55 2.3 M 3 8 forked twin gunner
mEnemy18 space 1.55 2.3 M 3 8 two-gun cruiser
Tank1 desert 1.55 2.6 G 3 8 twin-barrel tank
Tank2 desert 1.55 2.6 G 3 8 flame tank
Tank3 desert 1.55 2.6 G 3 8 heavy tank
BunkerType3 station 1.55 2.6 G 3 8 recoil bunker
BunkerType4 station 1.55 2.6 G 3 8 missile bunker
BunkerType5 station 1.4 2.4 L 3 8 spinner bunker
BunkerType6 station 1.4 2.4 L 3 8 cross bunker
FireBunker station 1.55 2.6 G 3 8 flamethrower bunker
Bunker2 station 1.55 2.6 G 3 8 missile silo
Bunker2Red station 1.55 2.6 G 3 8 twin silo
Bunker2Blue station 1.55 2.6 G 3 8 shell bunker
FixedBunker1 station 1.55 2.6 G 3 8 gun nest
FixedBunker2 station 1.55 2.6 G 3 8 battery
ElectricBunker station 1.55 2.6 G 3 8 power pylon
MissileLauncher station 1.55 2.3 U 9.5 27 missile pit
Meteor space 1.55 2.3 S 3 8 meteor
BattleShip1 sea 1.5 0.5 X 3 8 gun battleship
BattleShip2 sea 1.5 0.5 X 3 8 escort battleship
Submarine sea 1.6 0.3 U 3 2 submarine
mEnemy23 space 1.55 2.3 M 3 8 winged gunner
mEnemy17 space 1.4 1.8 L 3 8 two-handed hopper
mEnemy24 space 1.4 1.8 L 3 8 shielded hopper
mEnemy22 space 1.55 2.3 M 3 8 bomb dropper
MediumEnemy16 space 1.55 2.3 M 3 8 stream turret
Robot1 desert 1.55 2.3 M 3 8 wheeled robot
Robot2 desert 1.55 2.3 M 3 8 walking robot
AircraftCarrier sea 1.5 0.5 X 3 8 aircraft carrier
Robot3 desert 1.55 2.3 M 3 8 four-legged robot
Robot4 desert 1.55 2.3 M 3 8 heavy walker
SpiderRobot waves38 - - L 16.5 16 spider robot
MEnemy15 space 1.55 2.3 M 3 8 rotor gunship
MEnemy15FlyUp space 1.55 2.3 M 3 8 rotor gunship, flying up
mEnemy23FlyUp space 1.55 2.3 M 3 8 winged gunner, flying up
SmallEnemy7 space 1.55 2.3 S 3 8 small enemy 7
'

# The table holds the rig's list as it stands, in its order.
rig=$(sed -n 's/.*ListEnemyPrefabs="\([^"]*\)".*/\1/p' "$root/assets/templates/Battle/Rig.xml" | sed 's|Enemies/||g')
listed=$(echo "$kinds" | while read -r name rest; do [ -z "$name" ] || printf '%s ' "$name"; done)
[ "$listed" = "$rig " ] || { echo "the table's kinds differ from the battle rig's enemy list: $rig" >&2; exit 1; }

# The lines of the play script that bring one kind to the screen: kind NAME ZONE X Y FROM. A kind spawned where
# the script wants it flies into a staged battle of its zone beside an immortal ship that stands still; the spider
# robot walks only along a wave's paths, so it is met in the waves of level 38, the pilot flying an immortal ship.
kind() {
  case $2 in
    waves*)
      echo "battle campaign ${2#waves} normal"
      echo "wait 0.05"
      echo "pilot immortal"
      ;;
    *)
      echo "battle campaign $(zone_level "$2") normal"
      # The new scene opens at the frame's end. The pilot makes the new ship immortal and hands it back at once,
      # before its first stroke, so the ship stays at its place and its fire keeps to its own column.
      echo "wait 0.05"
      echo "pilot immortal"
      echo "wait 0.05"
      echo "pilot off"
      echo "enemy $1 $3 $4"
      ;;
  esac
  echo "wait $5"
}

# Whether a kind's fire is shots that still fly after its last picture; a flame, a beam, a bomb run, launched
# craft or none is not, and the missile pit fires once, within its pictures.
shoots() {
  case $1 in
    MediumEnemy10 | MediumEnemy4Laser | MediumEnemy7 | FireBunker | ElectricBunker | Meteor | mEnemy22) return 1 ;;
    AircraftCarrier | MissileLauncher) return 1 ;;
  esac
}

# The object path of a kind in play: a wave spawns its enemies under a carrier of their own.
path() {
  case $2 in
    waves*) echo "Empty/$1" ;;
    *) echo "$1" ;;
  esac
}

# Each shot is followed by a dump of the kind, whose place the crop follows, since some kinds move as they fire.
script="$work/enemies.txt"
{
  echo "pref traindone 1"
  echo "pref OnboardingComplete 1"
  # Kinds met in a level's own waves go first, as the staged waves hold for every battle after the stage line.
  for staged in no yes; do
    [ "$staged" = no ] || echo "stage EndlessBossStage $health"
    n=0
    echo "$kinds" | while read -r name zone x y size from shots words; do
      [ -n "$name" ] || continue
      n=$((n + 1))
      case $zone in waves*) own=no ;; *) own=yes ;; esac
      [ "$own" = "$staged" ] || continue
      kind "$name" "$zone" "$x" "$y" "$from"
      i=1
      while [ "$i" -le "$shots" ]; do
        echo "shot $work/$(printf %02d "$n")_${i}.png"
        echo "dump $(path "$name" "$zone")"
        echo "wait $gap"
        i=$((i + 1))
      done
      # The kind's fire is what its tile shows: its shots in flight, for the kinds whose fire is shots.
      if shoots "$name"; then echo "until enemyfire 20"; fi
      # The pilot lets go of a ship it flew, lest its finger lift in the next battle and slow its time.
      [ "$own" = yes ] || echo "pilot off"
    done
  done
} >"$script"
(cd "$work" && "$play" "$script" >"$work/out" 2>"$work/log") || { cat "$work/log" >&2; exit 1; }

# The crop of one shot, from the kind's world place in the dump: crop SIZE X Y. The view is 10 units high, 96
# pixels to a unit, centred on the frame; the crop stays inside the frame.
crop() {
  set -- $(crop_size "$1") "$2" "$3"
  awk -v w="$1" -v h="$2" -v down="$3" -v x="$4" -v y="$5" 'BEGIN {
    left = int(270 + 96 * x - w / 2 + 0.5); top = int(480 - 96 * y - down * h + 0.5)
    if (left < 0) left = 0; if (left > 540 - w) left = 540 - w
    if (top < 0) top = 0; if (top > 960 - h) top = 960 - h
    printf "%dx%d+%d+%d\n", w, h, left, top
  }'
}

# Each tile is the kind's crop, scaled to fit the same box, with its name above it and its words below that.
tile=240x300
n=0
echo "$kinds" | while read -r name zone x y size from shots words; do
  [ -n "$name" ] || continue
  n=$((n + 1))
  id=$(printf %02d "$n")
  grep "^$(path "$name" "$zone") (" "$work/out" | sed 's/^[^(]*(\([^,]*\), \([^)]*\)).*/\1 \2/' >"$work/places"
  i=1
  best=$(while read -r px py; do
    box=$(crop "$size" "$px" "$py")
    shot="$work/${id}_$i.png"
    score=$(convert "$shot" -crop "$box" -resize 50% -fx "$fire ? 1 : 0" -format '%[fx:mean]' info:)
    burst=$(convert "$shot" -crop "$box" -resize 50% -fx "$blast ? 1 : 0" -format '%[fx:mean]' info:)
    inside=$(awk -v x="$px" -v y="$py" -v cx="$clear_x" -v ix="$inside_x" -v iy="$inside_y" -v b="$burst" \
      -v bm="$blast_most" 'BEGIN {
      if (x < 0) x = -x
      print (x < cx || x > ix || y > iy ? 0 : 1) + (b > bm ? 0 : 2)
    }')
    echo "$inside $score $shot $box"
    i=$((i + 1))
  done <"$work/places" | sort -k1,1n -k2,2g | tail -n 1)
  shot=$(echo "$best" | cut -d' ' -f3)
  box=$(echo "$best" | cut -d' ' -f4)
  convert "$shot" -crop "$box" +repage -resize "$tile" -background '#101020' -gravity center -extent "$tile" \
    -gravity north -splice 0x40 -fill white -pointsize 17 -annotate +0+2 "$name" \
    -fill '#a8b4d8' -pointsize 14 -annotate +0+22 "$words" "$work/tile_$id.png"
done
montage "$work"/tile_*.png -tile 9x -geometry +4+4 -background '#101020' -strip -define png:compression-level=9 "$out"
echo "$out"
