import Dustvale

// Shows a node by nothing but what is put inside it.
NodeView {}
