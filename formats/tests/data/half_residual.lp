\ No integer point: 10^6 (x1 + x2) is a whole number, 4000000.5 is not.
\ GLPK's branch and cut takes x = (4, 0), 0.5 short of c2, within its tolerances. (The two
\ rows state an equality; as one = row the program refuses the file before solving.)
Maximize
 obj: x1 + x2
Subject To
 c1: 1000000 x1 + 1000000 x2 <= 4000000.5
 c2: 1000000 x1 + 1000000 x2 >= 4000000.5
Bounds
 x1 <= 10
 x2 <= 10
General
 x1 x2
End
