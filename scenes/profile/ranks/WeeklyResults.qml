ResultsFrame {}
