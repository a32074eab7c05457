// A plain shape of one `color`. Use it in place of a Rectangle that has a `radius`.
Plate {
    lip: 0
    border.width: 0
}
