"""Imports both modules and prints their versions."""
import zelkor.bytepipe
import zelkor.zeduva

for module in (zelkor.bytepipe, zelkor.zeduva):
    print(f"{module.__name__} {module.VERSION} (compatible back to {module._BACKWARD_COMPATIBILITY_THRESHOLD})")
