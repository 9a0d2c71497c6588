#!/usr/bin/env bash
# Checks that every box declares its widest text from the range of its quantity: a call of
# SetWidestText whose text is written as a literal (a quoted text, QStringLiteral, QLatin1String or
# QString::fromLatin1/fromUtf8 of one) fails, naming the file and line, since a literal drifts
# from the range it stands for when the range changes. It looks at the C++ sources under src/.
# Usage: scripts/check-widest-texts.sh [repository-root]   (default: the folder above this script)
set -euo pipefail

cd "${1:-"$(dirname "$0")/.."}"
# Every call, however its arguments are broken over lines: its file, first line and text.
offences=$(find src -name '*.cpp' -o -name '*.h' | sort | xargs -r perl -0777 -ne '
    while (/SetWidestText\s*\(((?:[^()]++|\((?1)\))*)\)/g) {
        my ($arguments, $at) = ($1, $-[0]);
        next if $arguments =~ /^\s*QWidget\s*&/; # its own declaration and definition
        my $line = 1 + (substr($_, 0, $at) =~ tr/\n//);
        (my $call = $arguments) =~ s/\s+/ /g;
        print "$ARGV:$line: SetWidestText($call)\n"
            if $arguments =~ /,\s*(?:"|QStringLiteral\s*\(|QLatin1String\s*\(|QString::from(?:Latin1|Utf8)\s*\()/;
    }')
if [[ -n "$offences" ]]; then
    echo "A widest text written as a literal, not from its range (see src/widgets/README.md, \"Number boxes\"):"
    echo "$offences"
    exit 1
fi
