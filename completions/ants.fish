# fish completion for ants: its options, the values of --color, and file
# names for the operands, which fish offers by itself. Installed in fish's
# vendor_completions.d, where fish finds it when ants is first completed.

complete -c ants -l strict -d 'Stop at the first instance that is not a puzzle as posed'
complete -c ants -l draw -d 'Draw the walk of the ants before each answer'
complete -c ants -l color -f -a 'always never auto' -d 'Colour the pictures of --draw'
complete -c ants -s q -l quiet -d 'Do not warn about the input'
complete -c ants -l help -d 'Display the help and exit'
complete -c ants -l version -d 'Display the version and exit'
