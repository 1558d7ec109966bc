using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test entries over the handles the native side holds: what a handle's object is, and whether
    /// an object that a handle held is still alive after the native side let go of it.
    /// </summary>
    public static unsafe class HandleProbe
    {
        private static readonly List<WeakReference> watched = new();

        /// <summary>"Type.Name.value=number" for an enum, "Type.Name" otherwise, as a Python str; 0 with the error pending.</summary>
        public static IntPtr Text(IntPtr handle)
        {
            try
            {
                object target = Handles.Target(handle);
                string text = target is Enum member
                    ? member.GetType().Name + "." + member + "=" + Convert.ToInt64(member)
                    : target.GetType().Name;
                return Callbacks.NewStr(text);
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>Starts watching the object a handle holds, without keeping it alive; its number.</summary>
        public static int Watch(IntPtr handle)
        {
            lock (watched)
            {
                watched.Add(new WeakReference(GCHandle.FromIntPtr(handle).Target));
                return watched.Count - 1;
            }
        }

        /// <summary>1 when the watched object survives a full collection, 0 when it was collected.</summary>
        public static int Alive(int number)
        {
            GC.Collect();
            GC.WaitForPendingFinalizers();
            GC.Collect();
            lock (watched) return watched[number].IsAlive ? 1 : 0;
        }
    }
}
