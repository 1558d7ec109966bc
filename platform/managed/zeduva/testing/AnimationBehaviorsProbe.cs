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
        /// NOT_DEFINED, 3 a timing and 4 a collection of three behaviours, both of types of their
        /// own, 5 a collection of two behaviour properties, predefined PptX and one of a type of
        /// its own whose value is "my.own", the collection of a type of its own too. Returns 0, or -1 with a Python error pending.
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
                    case 3: return new OwnTiming();
                    case 4: return new OwnBehaviors { new Behavior(), new OwnBehavior(), new Behavior() };
                    case 5: return new OwnProperties { BehaviorProperty.PptX, new OwnProperty() };
                    default: throw new ArgumentOutOfRangeException(nameof(which));
                }
            }, outArg);
        }

        private sealed class OwnBehavior : Behavior { }

        private sealed class OwnTiming : Timing { }

        private sealed class OwnBehaviors : BehaviorCollection { }

        private sealed class OwnProperties : BehaviorPropertyCollection { }

        private sealed class OwnProperty : IBehaviorProperty
        {
            public string Value => "my.own";
            public bool IsCustom => true;
        }
    }
}
