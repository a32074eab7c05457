import kit

StripButton { icon: "icons/ranks" }
