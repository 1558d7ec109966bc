using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries on where the objects of a deck tell they lie (see <see cref="Decks.Where"/>),
    /// and the faults of where objects lie (a save that wrote an object lying outside its
    /// presentation; a change, admission or save of an object of the model that cannot say where
    /// it lies), which the suite reports after each run of a test's code.</summary>
    public static class DecksProbe
    {
        private static readonly List<string> faults = new List<string>();

        /// <summary>What a fault is told under on standard error, where the suite finds it in a
        /// process of its own too (a warm worker's faults are also asked for after each run).</summary>
        private const string Prefix = "a fault of where an object lies: ";

        /// <summary>Has the saves tell of each object written from outside the saved presentation,
        /// and the changes, admissions and saves of each object of the model that cannot say where
        /// it lies.</summary>
        [System.Runtime.CompilerServices.ModuleInitializer]
        internal static void Watching()
        {
            Persistence.Writer.Strayed = Told;
            Decks.Faulted = Told;
            Changes.Called = Decks.CalledOn;
        }

        private static void Told(string fault)
        {
            lock (faults)
            {
                if (faults.Contains(fault)) return;
                faults.Add(fault);
            }
            Console.Error.WriteLine(Prefix + fault);
        }

        /// <summary>The faults told since the last call, one per line, and none after it (a new
        /// str, or 0 with a Python error pending).</summary>
        public static IntPtr Faults()
        {
            try
            {
                string told;
                lock (faults)
                {
                    told = string.Join("\n", faults);
                    faults.Clear();
                }
                return Callbacks.NewStr(told);
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>How the object lies (see <see cref="Decks.Where"/>), and, with `takeOut`, how it
        /// lies once taken out of the collection holding it: "Deck Removed", say (a new str, or 0
        /// with a Python error pending).</summary>
        public static IntPtr Lies(IntPtr value, int takeOut)
        {
            try
            {
                object target = Handles.Target(value);
                string lies = Decks.Where(target).Lie.ToString();
                if (takeOut != 0)
                {
                    ((IList)((IHeldItem)target).Collection).Remove(target);
                    lies += " " + Decks.Where(target).Lie;
                }
                return Callbacks.NewStr(lies);
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>One change, as a call from Python is, whose steps take the last shape of the
        /// deck's first slide out through its collection and put it back, with no gathering of
        /// their own, as a route of the model might: the count of the deck's images after (or -1
        /// with a Python error pending).</summary>
        public static int PutBack(IntPtr deck)
        {
            try
            {
                var root = (IPresentation)Handles.Target(deck);
                var shapes = (ShapeCollection)((SlideCollection)root.Zeduva)[0].Shapes;
                using (Changes.Scope())
                {
                    int last = shapes.Count - 1;
                    var shape = shapes[last];
                    shapes.RemoveAt(last);
                    ((IList<IShape>)shapes).Insert(last, shape);
                }
                return root.Images.Count;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }

        /// <summary>Calls a change on, gives the deck and has the deck save (as a chart cell's value,
        /// put there past the entries' admission) an object of the model that cannot say where it
        /// lies, and a value that any deck may share: the faults that the checks tell of then (a new
        /// str, or 0 with a Python error pending).</summary>
        public static IntPtr Untold(IntPtr deck)
        {
            try
            {
                var root = (IPresentation)Handles.Target(deck);
                var untold = new Zelkor.Zeduva.Scratch.TellsNothing();
                var shared = new FontData("shared");
                var told = new List<string>();
                // Told here, not as faults of the test.
                Decks.Faulted = told.Add;
                try
                {
                    foreach (object value in new object[] { untold, shared })
                    {
                        Changes.Called(value);
                        Decks.Admitted(root, value, "value");
                    }
                    using (Changes.Scope())
                    {
                        var chart = ((SlideCollection)root.Zeduva)[0].Shapes.AddChart(Zelkor.Zeduva.Charts.ChartType.CLUSTERED_COLUMN, 0, 0, 10, 10);
                        chart.ChartData.ChartDataWorkbook.GetCell(0, "B9", untold);
                    }
                    root.Save(new System.IO.MemoryStream(), Zelkor.Zeduva.Export.SaveFormat.PPTX);
                }
                finally
                {
                    Decks.Faulted = Told;
                }
                return Callbacks.NewStr(string.Join("\n", told));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>Puts in the cell B9 of the chart that is the first shape of the deck's first
        /// slide, past any change, an object of the model that cannot say where it lies: a fault
        /// that no route of the model makes, for a test of when a save looks for such faults.</summary>
        public static int Stray(IntPtr deck)
        {
            try
            {
                var shapes = (ShapeCollection)((SlideCollection)((IPresentation)Handles.Target(deck)).Zeduva)[0].Shapes;
                ((Zelkor.Zeduva.Charts.IChart)shapes[0]).ChartData.ChartDataWorkbook.GetCell(0, "B9", new Zelkor.Zeduva.Scratch.TellsNothing());
                return 1;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return 0;
            }
        }

        /// <summary>Saves the deck: the faults its save told, one per line, told here and not as
        /// faults of the test (a new str, or 0 with a Python error pending).</summary>
        public static IntPtr SaveTold(IntPtr deck)
        {
            var told = new List<string>();
            Persistence.Writer.Strayed = Decks.Faulted = told.Add;
            try
            {
                ((IPresentation)Handles.Target(deck)).Save(new System.IO.MemoryStream(), Zelkor.Zeduva.Export.SaveFormat.PPTX);
                return Callbacks.NewStr(string.Join("\n", told));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
            finally
            {
                Persistence.Writer.Strayed = Decks.Faulted = Told;
            }
        }

        /// <summary>The model types of the objects the deck holds (all that its saved form would
        /// write, parts made on read included) that do not tell they lie in it: one line per type,
        /// its name, then after " :: " the names of the interfaces it has, comma-separated (a new
        /// str, or 0 with a Python error pending).</summary>
        public static IntPtr Strays(IntPtr deck)
        {
            try
            {
                var root = (IPresentation)Handles.Target(deck);
                var strays = new SortedDictionary<string, Type>(StringComparer.Ordinal);
                foreach (object value in Held(root))
                    if (!ReferenceEquals(Decks.Of(value), root)) strays[value.GetType().Name] = value.GetType();
                return Callbacks.NewStr(string.Join("\n", strays.Select(pair =>
                    $"{pair.Key} :: {string.Join(",", pair.Value.GetInterfaces().Select(i => i.Name))}")));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>Where the objects the deck holds lie (see <see cref="Strays"/>), by model type:
        /// one line per type, its name and, after a space, each way its objects lie, comma-separated
        /// and sorted ("deck" for the deck itself, "other" for another presentation, else the name
        /// of <see cref="Lie"/>) (a new str, or 0 with a Python error pending).</summary>
        public static IntPtr Places(IntPtr deck)
        {
            try
            {
                var root = (IPresentation)Handles.Target(deck);
                var places = new SortedDictionary<string, SortedSet<string>>(StringComparer.Ordinal);
                foreach (object value in Held(root))
                {
                    var place = Decks.Where(value);
                    string told = place.In(root) ? "deck" : place.Lie == Lie.Deck ? "other" : place.Lie.ToString();
                    string name = value.GetType().Name;
                    if (!places.TryGetValue(name, out var ways)) places[name] = ways = new SortedSet<string>(StringComparer.Ordinal);
                    ways.Add(told);
                }
                return Callbacks.NewStr(string.Join("\n", places.Select(pair => $"{pair.Key} {string.Join(",", pair.Value)}")));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>The objects of model types (arrays aside) that the deck holds: all that its saved
        /// form would write, parts made on read included, each once.</summary>
        /// <summary>The objects of the model that the deck holds, as its saved form would write them.</summary>
        internal static IEnumerable<object> HeldBy(IPresentation root) => Held(root);

        private static IEnumerable<object> Held(IPresentation root)
        {
            var seen = new HashSet<object>(ReferenceEqualityComparer.Instance) { root };
            var pending = new Stack<object>();
            pending.Push(root);
            while (pending.Count > 0)
            {
                object value = pending.Pop();
                var type = value.GetType();
                if (Persistence.ModelType(type) && !type.IsArray) yield return value;
                var form = Persistence.FormOf(type);
                IEnumerable held = form.Kind switch
                {
                    Persistence.Kind.Fields => form.Fields.Where(field => !field.FieldType.IsValueType).Select(field => field.GetValue(value)),
                    Persistence.Kind.Array or Persistence.Kind.List or Persistence.Kind.Set => (IEnumerable)value,
                    Persistence.Kind.Map => ((IDictionary)value).Values,
                    _ => Array.Empty<object>(),
                };
                foreach (object item in held)
                    if (item != null && !item.GetType().IsValueType && item is not string && item is not IPresentation && seen.Add(item))
                        pending.Push(item);
            }
        }
    }
}
