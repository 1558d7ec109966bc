using System;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Animation;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python behaviours and behaviour collections, the way an
    /// effect hands them over.</summary>
    public static unsafe class AnimationBehaviorsProbe
    {
        /// <summary>
        /// Fills the out record with a new object: 0 a behaviour, 1 a collection of three
        /// behaviours whose second is of a type of its own (known to Python only by its interface),
        /// 2 a behaviour whose accumulate setting is NOT_DEFINED and whose timing restarts
        /// NOT_DEFINED. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                switch (which)
                {
                    case 0: return new Behavior();
                    case 1: return new BehaviorCollection { new Behavior(), new OwnBehavior(), new Behavior() };
                    case 2:
                        var undefined = new Behavior { Accumulate = Zelkor.Zeduva.NullableBool.NOT_DEFINED };
                        ((Timing)undefined.Timing).Restart = EffectRestartType.NOT_DEFINED;
                        return undefined;
                    default: throw new ArgumentOutOfRangeException(nameof(which));
                }
            }, outArg);
        }

        private sealed class OwnBehavior : Behavior { }
    }
}
