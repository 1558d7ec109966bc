using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand custom data to Python, the way the owners' `custom_data`
    /// properties hand it over.</summary>
    public static unsafe class CustomDataProbe
    {
        /// <summary>
        /// Fills the out record with new custom data: 0 of the registered model class, 1 of a class
        /// that has no wrapper of its own, and neither has its tag collection's class (so both come
        /// back as their interfaces). Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                Zelkor.Zeduva.ICustomData made = which switch
                {
                    0 => new Zelkor.Zeduva.CustomData(),
                    1 => new Unregistered(),
                    _ => throw new ArgumentOutOfRangeException(nameof(which)),
                };
                return made;
            }, outArg);
        }

        private sealed class Unregistered : Zelkor.Zeduva.ICustomData
        {
            public Zelkor.Zeduva.ITagCollection Tags { get; } = new UnregisteredTags();

            public Zelkor.Zeduva.ICustomXmlPartCollection CustomXmlParts => null;
        }

        private sealed class UnregisteredTags : Zelkor.Zeduva.TagCollection
        {
        }
    }
}
