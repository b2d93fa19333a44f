# bash completion for ants: its options, the values of --color, and file
# names for the operands. Installed as bash-completion/completions/ants,
# where bash-completion loads it the first time ants is completed; it needs
# nothing from bash-completion itself, so it may be sourced on its own too.

# Whether $1 is --color or a beginning of it, as ants takes it (--col).
_ants_color() {
    [[ $1 == --c* && color == "${1#--}"* ]]
}

_ants() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local whens='always never auto'
    COMPREPLY=()

    # After "--" every word is a file, which -o default completes.
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then return 0; fi
    done

    # The value of --color. Where = breaks words, as it does by default,
    # readline hands over "--color", "=" and the value as three words.
    if [[ $cur == --*=* ]]; then
        if _ants_color "${cur%%=*}"; then
            COMPREPLY=($(compgen -P "${cur%%=*}=" -W "$whens" -- "${cur#*=}"))
        fi
        return 0
    fi
    if [[ $cur == = ]]; then
        if _ants_color "$prev"; then COMPREPLY=($(compgen -W "$whens")); fi
        return 0
    fi
    if [[ $prev == = ]] && ((COMP_CWORD >= 3)) && _ants_color "${COMP_WORDS[COMP_CWORD - 2]}"; then
        COMPREPLY=($(compgen -W "$whens" -- "$cur"))
        return
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--strict --draw --color --color= -q --quiet --help --version --' -- "$cur"))
        # --color= waits for its value.
        if [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]]; then compopt -o nospace; fi
        return
    fi
    # Anything else is a file, or - for standard input: -o default completes
    # file names as readline does, quoting and folders included.
}
complete -o default -F _ants ants
