// placeholder until the audio output lands
