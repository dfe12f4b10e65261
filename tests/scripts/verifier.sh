#!/usr/bin/env bash
# Runs the routine check from the command line of the program built into the given folder, with no
# display at all and no platform named, on routines written here: its exit codes and its report.
set -u
source_dir=$1 build_dir=$2
programme=$(bash "$source_dir/scripts/programme.sh" "$build_dir")
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
export XDG_CONFIG_HOME=$dossier/config XDG_DATA_HOME=$dossier/data XDG_RUNTIME_DIR=$dossier
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
echec=0
verifie() { # expected exit code, a line the report holds ("" for no report), arguments
  local attendu=$1 ligne=$2
  shift 2
  sortie=$(timeout 60 "$programme" --verifier "$@" 2>"$dossier/erreurs")
  rc=$?
  if [ $rc -ne "$attendu" ] || { [ -n "$ligne" ] && ! printf '%s\n' "$sortie" | grep -Fxq "$ligne"; } ||
    { [ -z "$ligne" ] && [ -n "$sortie" ]; }; then
    echo "voltige --verifier $*: exit $rc, report:" >&2
    printf '%s\n' "$sortie" >&2
    cat "$dossier/erreurs" >&2
    echo "expected exit $attendu and a report holding « $ligne »" >&2
    echec=1
  fi
}
# Two kites side by side 3 m apart: their wingtips are 0.6 m apart.
printf 'TEAM   1 \nPOINT   \t0\t0\t2\t1\t0\t\t-80  10\t\t0.4\t\t\nSEGMENT \t0\t1\t2\t1\t100\t\t-60  10\t\t0.4\t\t\nPOINT   \t1\t0\t2\t1\t0\t\t-80  20\t\t0.4\t\t\nSEGMENT \t1\t1\t2\t1\t100\t\t-60  20\t\t0.4\t\t\n' > "$dossier/cote.rou"
verifie 1 "CV1 - CV2 à 0,6 m : t = 0,00 s, feuille 1" "$dossier/cote.rou"
verifie 0 "Aucun rapprochement à moins de 0,5 m" --distance 0,5 "$dossier/cote.rou"
verifie 2 "" "$dossier/absente.rou"
printf 'rien\n' > "$dossier/texte.rou"
verifie 2 "" "$dossier/texte.rou"
verifie 2 "" --distance loin "$dossier/cote.rou"
exit $echec
