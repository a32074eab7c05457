.pragma library

// By category: Master, Plain, Special, Unique and triple cards.
function of(category) {
    return ["#d1462f", "#c08544", "#4a9fc4", "#8e5bb5", "#e8a52a"][category ?? 1]
}
