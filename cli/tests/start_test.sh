#!/usr/bin/env bash
# The start of the built ilp-tutor: an option before the subcommand is a usage error (--help and
# --version stay valid there); without a display the window says so and ends with status 2 rather
# than Qt's abort; "-" as the problem file of solve and of convert reads standard input, and gives
# what the file gives.
set -uo pipefail
# Russian messages whatever the runner's locale; English is asked for where it is checked.
export LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES LANG
exe=$1
samples=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run STATUS_WANTED NAME COMMAND...: runs with stdout and stderr kept in $scratch/out and /err.
run() {
  local want=$1 name=$2
  shift 2
  "$@" >"$scratch/out" 2>"$scratch/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "$name: status $got, wanted $want; stderr: $(cat "$scratch/err")"
}
says() { grep -q -- "$2" "$scratch/$1" || fail "$3: $1 lacks «$2»: $(cat "$scratch/$1")"; }

sample="$samples/gomory1_small.tsk"

# Options before the subcommand.
for args in "--json solve $sample" "--brief --json solve $sample" "--min convert $sample x.lp" \
            "--all plot $sample --out x.svg" "-x solve $sample"; do
  # shellcheck disable=SC2086
  run 2 "ilp-tutor $args" "$exe" $args
  says err "указан перед командой" "ilp-tutor $args"
  says err "Справка: ilp-tutor --help" "ilp-tutor $args"
  [ ! -s "$scratch/out" ] || fail "ilp-tutor $args printed to stdout"
done
run 2 "--lang en --json solve" "$exe" --lang en --json solve "$sample"
says err "comes before the command solve" "--lang en --json solve"
run 2 "--json solve, English locale" env LC_ALL=en_US.UTF-8 "$exe" --json solve "$sample"
says err "comes before the command solve" "--json solve, English locale"
run 0 "--lang en before solve" "$exe" --lang en solve --brief "$sample"
says out "Objective function value:" "--lang en before solve"
run 0 "--help before solve" "$exe" --help solve "$sample"
says out "Использование:" "--help before solve"
run 0 "--version" "$exe" --version
says out "ilp-tutor " "--version"

# No display: a clear message and status 2, for ilp-tutor and for the window's own program.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
window="$(dirname "$exe")/ilp-tutor-window"
for start in "$exe" "$exe $sample" "$window" "$window $sample"; do
  # shellcheck disable=SC2086
  run 2 "no display: $start" "${nodisplay[@]}" $start
  says err "нет дисплея" "no display: $start"
  says err "DISPLAY" "no display: $start"
done
run 2 "no display, English" "${nodisplay[@]}" LC_ALL=en_US.UTF-8 "$exe"
says err "there is no display" "no display, English"
run 2 "no display, --lang en" "${nodisplay[@]}" "$window" --lang en
says err "there is no display" "no display, --lang en"
# An empty variable is no display either.
run 2 "empty DISPLAY" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY= "$exe"
says err "нет дисплея" "empty DISPLAY"
# The command line needs none.
run 0 "solve without a display" "${nodisplay[@]}" "$exe" solve --brief "$sample"

# "-": the problem from standard input, as from the file; a pipe as well as a redirected file.
for file in "$samples"/*.tsk; do
  name=$(basename "$file")
  for opts in "" "--json --verify" "--exact --brief" "--steps"; do
    # shellcheck disable=SC2086
    "$exe" solve "$file" $opts >"$scratch/file.out" 2>"$scratch/file.err"
    want=$?
    # shellcheck disable=SC2086
    "$exe" solve - $opts <"$file" >"$scratch/in.out" 2>"$scratch/in.err"
    got=$?
    [ "$got" -eq "$want" ] || fail "solve - $opts <$name: status $got, from the file $want"
    cmp -s "$scratch/file.out" "$scratch/in.out" || fail "solve - $opts <$name: another report"
    cmp -s "$scratch/file.err" "$scratch/in.err" || fail "solve - $opts <$name: other messages"
  done
  # shellcheck disable=SC2002
  cat "$file" | "$exe" solve --brief - >"$scratch/pipe.out" 2>/dev/null
  "$exe" solve --brief "$file" >"$scratch/file.out" 2>/dev/null
  cmp -s "$scratch/file.out" "$scratch/pipe.out" || fail "solve - from a pipe ($name): another report"
done

# Standard input that holds no problem, or too much.
run 2 "solve - with empty input" "$exe" solve - </dev/null
says err "Стандартный ввод" "solve - with empty input"
printf '1\r\n2\r\nx\r\n' >"$scratch/bad.tsk"
run 2 "solve - with a bad problem" "$exe" solve - <"$scratch/bad.tsk"
says err "Стандартный ввод, строка 3" "solve - with a bad problem"
head -c 70000000 /dev/zero | "$exe" solve - >/dev/null 2>"$scratch/err"
status=$?
[ "$status" -eq 2 ] || fail "solve - with 70 MB of input: status $status"
says err "слишком велик" "solve - with 70 MB of input"

# convert: "-" as the input.
"$exe" convert "$sample" "$scratch/from-file.lp" || fail "convert from the file"
"$exe" convert - "$scratch/from-stdin.lp" <"$sample" || fail "convert - from standard input"
cmp -s "$scratch/from-file.lp" "$scratch/from-stdin.lp" || fail "convert -: another LP file"

[ "$failures" -eq 0 ] || exit 1
echo "command line start: ok"
