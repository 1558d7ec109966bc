using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Runtime.InteropServices;
using System.Text;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test entries that hand managed enumerables, enumerators and disposables to the native
    /// interop wrappers, and that read back what the interop converters made of a Python value.
    /// </summary>
    public static unsafe class InteropProbe
    {
        private static readonly List<string> DisposeLog = new List<string>();

        /// <summary>
        /// Fills the out record with a sample enumerable: 0 mixed elements (ints, a str, null, a
        /// bool, a float, a long, the shared interruption token where the assembly has it), 1 none,
        /// 2 one whose enumerator is null, 3 one that fails at its second element, 4 one whose
        /// element has no Python wrapper. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Enumerable(int which, PyObjectOutArg* outArg)
        {
            try
            {
                Results.Out(Sample(which), outArg);
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }

        /// <summary>The enumerator of the sample <paramref name="which"/>, as <see cref="Enumerable"/>.</summary>
        public static int Enumerator(int which, PyObjectOutArg* outArg)
        {
            try
            {
                Results.Out(Sample(which).GetEnumerator(), outArg);
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }

        /// <summary>Fills the out record with a new disposable named <paramref name="name"/>.</summary>
        public static int Disposable(char* name, int length, PyObjectOutArg* outArg)
        {
            try
            {
                Results.Out(new Tracked(new string(name, 0, length)), outArg);
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }

        /// <summary>The calls the sample disposables received, "name.Call" in order, as a Python str.</summary>
        public static IntPtr Log()
        {
            try
            {
                lock (DisposeLog) return Callbacks.NewStr(string.Join(" ", DisposeLog));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>
        /// What an argument of the reference vocabulary holds, as a Python str: "0:null", "0:Type",
        /// "1:Type", for kind 2 "2:[items]" after walking the Python object through the
        /// enumerable made by "CreateInstanceFromPyIterable", for kind 3 "3:[items]" after reading
        /// the Python sequence by index into a managed list.
        /// </summary>
        public static IntPtr Describe(VariantArg* arg)
        {
            try
            {
                if (arg->Kind == 2) return Callbacks.NewStr("2:" + Walk(SiApiEnumerable.CreateInstanceFromPyIterable((IntPtr)arg->Value)));
                if (arg->Kind == 3) return Callbacks.NewStr("3:" + Walk(SiApiCntList.CreateInstanceFromPySequence((IntPtr)arg->Value)));
                object target = Handles.Target(arg);
                return Callbacks.NewStr(arg->Kind + ":" + (target == null ? "null" : target.GetType().Name));
            }
            catch (PythonErrorPending) { return IntPtr.Zero; }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>The items of the managed enumerable that a handle holds; the handle is freed.</summary>
        private static string Walk(IntPtr handle)
        {
            if (handle == IntPtr.Zero) throw new PythonErrorPending();
            GCHandle held = GCHandle.FromIntPtr(handle);
            var items = (IEnumerable)held.Target;
            try
            {
                var text = new StringBuilder("[");
                foreach (object item in items)
                {
                    if (text.Length > 1) text.Append(", ");
                    text.Append(item switch
                    {
                        null => "None",
                        string s => "'" + s + "'",
                        double d => d.ToString("R", CultureInfo.InvariantCulture),
                        _ => item.GetType().Name + " " + item,
                    });
                }
                return text.Append(']').ToString();
            }
            finally
            {
                (items as IDisposable)?.Dispose();
                held.Free();
            }
        }

        private static IEnumerable Sample(int which)
        {
            switch (which)
            {
                case 0:
                    var items = new ArrayList { 1, "two", null, true, 2.5, 10000000000L };
                    object token = Type.GetType("Zelkor.Zeduva.InterruptionToken")?.GetProperty("None")?.GetValue(null);
                    if (token != null) items.Add(token);
                    return items;
                case 1:
                    return new List<int>();
                case 2:
                    return new NullEnumerable();
                case 3:
                    return new Failing();
                case 4:
                    return new ArrayList { 7, new object() };
                default:
                    throw new ArgumentOutOfRangeException(nameof(which));
            }
        }

        private sealed class NullEnumerable : IEnumerable
        {
            public IEnumerator GetEnumerator() => null;
        }

        private sealed class Failing : IEnumerable
        {
            public IEnumerator GetEnumerator()
            {
                yield return 1;
                throw new InvalidOperationException("broken at the second element");
            }
        }

        private sealed class Tracked : IDisposable
        {
            private readonly string name;

            internal Tracked(string name) => this.name = name;

            public void Dispose()
            {
                lock (DisposeLog) DisposeLog.Add(name + ".Dispose");
            }
        }
    }
}
