"""The numbers every level tool shares: the ground, the grid, the speeds, the portals'
kinds, the culling's reach."""

FLOOR = 450            # the ground's top
START_X = 100          # the cube's x at the room's start
CUBE_Y = FLOOR - 21
BLOCK = 50
TALL = 40              # triggers stand from y -1000 to 1000
END_MARGIN = 175
PHRASE = 16            # beats of a four-bar phrase: sections begin on phrase starts
FPS = 60

# Pixels a frame per speed step (the bodies' step column; the leon runs twice as fast).
STEP_SPEED = {0.25: 4.5, 0.5: 6.5, 1: 8.5, 2: 10.5, 3: 12.5, 4: 14.5, 5: 16.5, 6: 18.5}
SPEED_LOOK = {0.25: "speed_look_x025", 0.5: "speed_look_x05", 1: "speed_look_x1", 2: "speed_look_x2",
              3: "speed_look_x3", 4: "speed_look_x4", 5: "speed_look_x5", 6: "speed_look_x6"}
MODE_PORTAL = {"cube": "obj_portal_cubo", "ship": "obj_portal_nave", "ufo": "obj_portal_ufo",
               "ball": "obj_portal_ball", "wave": "obj_portal_wave", "robot": "obj_portal_robot",
               "spider": "obj_portal_spider", "swing": "obj_portal_swing", "jetpack": "obj_portal_jetpack",
               "voider": "obj_portal_voider", "leon": "obj_portal_leon", "moush": "obj_portal_moush"}
# Modes that fly (a corridor: ground and ceiling) and those that flip between two tracks.
FLYERS = {"ship", "ufo", "wave", "swing", "jetpack", "voider", "moush"}
TRACKS = {"ball", "spider"}
# The culling puts to sleep what lies above this height; nothing playable goes there.
CULL_TOP = -528
# A teleport exit further ahead than this lands outside the view, where the culling sleeps.
TELEPORT_REACH = 400

