import kit

PopUpFrame {}
