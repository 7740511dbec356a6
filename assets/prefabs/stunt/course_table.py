"""The table of the ninety stunt courses: thirty per environment.

Each row gives what the course layout turns into track: its length, how
many jumps and how wide their gaps are, how many narrow bridges, barrier
rows, nitro pickups, grip-off zones and turns it has, and which jumps carry
a stunt zone. Difficulty rises through each environment's thirty courses; rainy and
snow courses start a little harder than sunny ones and pay more.
"""

ENVIRONMENTS = ("sunny", "rainy", "snow")
COURSES_PER_ENVIRONMENT = 30

# Per environment: where its difficulty starts (in sunny courses), what a
# course pays on top of the base, and the grip of its surface.
ENVIRONMENT_RULES = {
    "sunny": {"head_start": 0, "reward_scale": 1.0, "grip": 1.0},
    "rainy": {"head_start": 4, "reward_scale": 1.25, "grip": 0.85},
    "snow": {"head_start": 8, "reward_scale": 1.5, "grip": 0.7},
}

BASE_REWARD = 500
REWARD_STEP = 100


def course_row(environment, index):
    rules = ENVIRONMENT_RULES[environment]
    d = index + rules["head_start"]          # difficulty 0 .. 37
    return {
        "environment": environment,
        "index": index,
        "seed": 1000 * ENVIRONMENTS.index(environment) + index,
        "length": 380 + 22 * d,              # metres of track to the finish
        "jumps": 1 + d // 4,
        "gap": min(5.0 + 0.22 * d, 13.0),     # metres of open air under a jump
        "bridges": 0 if d < 2 else 1 + d // 9,
        "bridge_width": max(5.5 - 0.05 * d, 3.6),
        "barriers": 0 if d < 1 else 1 + d // 8,
        "nitro": 1 + d // 6,
        "grip_off": 0 if d < 5 else 1 + d // 12,
        "turns": 0 if d < 3 else 1 + d // 12,   # pairs of right-angle corners, out and back
        "banked_turns": 0 if d < 6 else 1 + d // 16,  # of those, how many take banked curves
        "stunt_every": 2 if d < 12 else 1,   # every n-th jump has a stunt zone
        "reward": int(round((BASE_REWARD + REWARD_STEP * index) * rules["reward_scale"])),
        "grip": rules["grip"],
    }


def all_courses():
    return [course_row(env, i) for env in ENVIRONMENTS for i in range(COURSES_PER_ENVIRONMENT)]
