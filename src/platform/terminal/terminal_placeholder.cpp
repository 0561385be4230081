// placeholder until the terminal front end lands
