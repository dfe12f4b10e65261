#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, optimised,
# into build-fuzz/ (or VOLTIGE_FUZZ_BUILD) and runs each of them (the editor's under a virtual
# display when none is set): for the given number of seconds (default 60), or with --runs N for N
# inputs each. Seeds: the files in data/ and the tests' fixtures; the corpus grows in
# build-fuzz/corpus/ and a crash is kept in build-fuzz/trouvailles/ (both under VOLTIGE_FUZZ_SORTIE
# instead when set, e.g. a folder outside the tree for a long run), and fails the script.
# VOLTIGE_FUZZ_CIBLES chooses the targets (default "lecteur modele editeur"), so that two runs of
# different targets can go side by side once the build is made; VOLTIGE_FUZZ_JOBS bounds the
# build's jobs (default 3). A long run on four cores that goes on past its findings:
#   VOLTIGE_FUZZ_SORTIE=/tmp/fuzz VOLTIGE_FUZZ_CIBLES=editeur bash scripts/fuzz.sh 3600 -fork=4 \
#     -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1
#   bash scripts/fuzz.sh [seconds | --runs N] [extra libFuzzer options, e.g. -jobs=4 -workers=4]
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" == "--runs" ]]; then
  limite="-runs=$2"
  shift 2
else
  limite="-max_total_time=${1:-60}"
  shift || true
fi
construction=${VOLTIGE_FUZZ_BUILD:-build-fuzz}
sortie=${VOLTIGE_FUZZ_SORTIE:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOLTIGE_FUZZ=ON \
  -DVOLTIGE_TESTS=OFF -DVOLTIGE_BENCH=OFF >/dev/null
cmake --build "$construction" -j "${VOLTIGE_FUZZ_JOBS:-3}" --target fuzz_lecteur fuzz_modele fuzz_editeur
cibles=${VOLTIGE_FUZZ_CIBLES:-lecteur modele editeur}
lecteur="" modele="" editeur=""

graines() {
  local dossier=$sortie/graines/$1
  shift
  rm -rf "$dossier"
  mkdir -p "$dossier"
  for f in "$@"; do
    [[ -f "$f" ]] && cp "$f" "$dossier/$(echo "$f" | tr / _)"
  done
  echo "$dossier"
}
for cible in $cibles; do
  case $cible in
    lecteur) lecteur=$(graines lecteur data/*.rou data/*.fig tests/fuzz/routines/*) ;;
    modele) modele=$(graines modele data/*.x tests/fuzz/modeles/*) ;;
    editeur) editeur=$(graines editeur data/*.rou data/*.fig tests/fuzz/routines/*) ;;
    *) echo "cible inconnue : $cible" >&2; exit 2 ;;
  esac
done

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Mesa's software renderer in the calling thread: a run is one core.
export LP_NUM_THREADS=0
mkdir -p "$sortie/trouvailles" "$sortie/corpus/lecteur" "$sortie/corpus/modele" "$sortie/corpus/editeur"
for cible in $cibles; do
  graine=$lecteur longueur=4096
  [[ $cible == modele ]] && graine=$modele longueur=65536
  [[ $cible == editeur ]] && graine=$editeur
  affichage=()
  [[ $cible == editeur && -z "${DISPLAY:-}" ]] && affichage=(xvfb-run -a -s "-screen 0 1600x1200x24")
  "${affichage[@]}" "$construction/fuzz/fuzz_$cible" "$limite" -max_len=$longueur -timeout=30 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$sortie/trouvailles/$cible-" "$@" "$sortie/corpus/$cible" "$graine"
done
