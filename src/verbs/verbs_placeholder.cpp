// placeholder until the verbs subsystem lands
