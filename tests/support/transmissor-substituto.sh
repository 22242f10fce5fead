#!/bin/sh
# Stand-in for the agency's transmitter in tests: each start leaves a file
# "chamada-<pid>.txt" beside the script with its arguments, one per line.
# The file appears whole (written aside, then renamed).
dir=$(dirname "$0")
saida="$dir/chamada-$$.txt"
: > "$saida.parcial"
for argumento in "$@"; do
  printf '%s\n' "$argumento" >> "$saida.parcial"
done
mv "$saida.parcial" "$saida"
