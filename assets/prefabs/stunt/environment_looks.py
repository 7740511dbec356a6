"""How the three stunt environments look: sky, fog, light, surfaces, weather."""

LOOKS = {
    "sunny": {
        "environment": {"sky": [0.36, 0.62, 0.95], "horizon": [0.86, 0.92, 0.97], "ambient": [0.46, 0.46, 0.44],
                        "fog": {"color": [0.8, 0.88, 0.95], "start": 260, "end": 800},
                        "sun": {"intensity": 1.05, "color": [1.0, 0.97, 0.9]}},
        "water": "#1f7fbf", "shore": "#e4cf93", "shore_far": "#7cb65a", "deck": "#b9c0c8", "pillar": "#d8d2c4",
        "ramp": "#f4a261", "deck_texture": "road", "weather": None, "title": "Sunny",
    },
    "rainy": {
        "environment": {"sky": [0.22, 0.25, 0.29], "horizon": [0.42, 0.45, 0.49], "ambient": [0.3, 0.32, 0.35],
                        "fog": {"color": [0.42, 0.45, 0.49], "start": 50, "end": 260}, "wet": 0.75,
                        "sun": {"intensity": 0.45, "color": [0.8, 0.85, 0.95]}},
        "water": "#24404f", "shore": "#4d5a45", "shore_far": "#3c4a3a", "deck": "#5c646d", "pillar": "#6e737a",
        "ramp": "#c26a2e", "deck_texture": "road", "weather": "rain", "title": "Rainy",
    },
    "snow": {
        "environment": {"sky": [0.66, 0.74, 0.84], "horizon": [0.93, 0.95, 0.98], "ambient": [0.55, 0.58, 0.62],
                        "fog": {"color": [0.9, 0.93, 0.97], "start": 90, "end": 420},
                        "sun": {"intensity": 0.8, "color": [0.95, 0.97, 1.0]}},
        "water": "#8fb3c9", "shore": "#f4f7fb", "shore_far": "#e6edf5", "deck": "#d4dbe3", "pillar": "#eef2f6",
        "ramp": "#7aa6c2", "deck_texture": "pavement", "weather": "snow", "title": "Snow",
    },
}
