using System;
using System.Collections.Generic;
using System.Drawing;
using System.IO;
using System.Linq;
using System.Reflection;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries on the links of a deck's objects, taken from the model's classes
    /// themselves: every property that the API lets set on an object the deck holds, whose type is
    /// a place or `object`, is given a target of the deck, the target is removed, and what the
    /// property reads and what a save writes are told.</summary>
    public static class LinksProbe
    {
        private const BindingFlags Public = BindingFlags.Public | BindingFlags.Instance;

        /// <summary>For each property that the API lets set, of a place's type or of `object`, on the objects the
        /// deck holds (the first object of each class), set to a target of the deck that is then
        /// removed: one line per property that still reads its target, or whose target's text a save
        /// or the deck read back from it still holds ("Class.Property: what is wrong"), then a last
        /// line with the number of properties tried (a new str, or 0 with a Python error pending).</summary>
        public static IntPtr Removed(IntPtr deck)
        {
            try
            {
                var root = (IPresentation)Handles.Target(deck);
                var tried = new List<(PropertyInfo Property, object Holder, object Target, string Text)>();
                var removals = new List<Action>();
                var classes = new HashSet<Type>();
                using (Changes.Scope())
                {
                    foreach (object holder in DecksProbe.HeldBy(root).ToList())
                    {
                        if (!classes.Add(holder.GetType())) continue;
                        foreach (var property in holder.GetType().GetProperties(Public))
                        {
                            if (property.GetIndexParameters().Length > 0 || property.SetMethod is not { IsPublic: true } ||
                                property.GetMethod is not { IsPublic: true } || !Links.Declares(property.PropertyType) ||
                                !Settable(holder.GetType(), property.Name))
                                continue;
                            string text = $"GONE {holder.GetType().Name}.{property.Name}";
                            if (Target(root, property.PropertyType, text) is not var (target, remove)) continue;
                            removals.Add(remove);
                            try
                            {
                                property.SetValue(holder, target);
                            }
                            catch (TargetInvocationException)
                            {
                                continue;
                            }
                            if (!ReferenceEquals(property.GetValue(holder), target)) continue;
                            tried.Add((property, holder, target, text));
                        }
                    }
                    foreach (var remove in removals) remove();
                }
                var wrong = new List<string>();
                byte[] saved;
                using (var stream = new MemoryStream())
                {
                    root.Save(stream, Zelkor.Zeduva.Export.SaveFormat.PPTX);
                    saved = stream.ToArray();
                }
                foreach (var (property, holder, target, text) in tried)
                {
                    string name = $"{holder.GetType().Name}.{property.Name}";
                    if (property.GetValue(holder) != null) wrong.Add($"{name}: reads its removed target");
                    if (Holds(saved, text)) wrong.Add($"{name}: the saved form holds its removed target");
                }
                return Callbacks.NewStr(string.Join("\n", wrong.Append(string.Join(" ", tried.Select(t => t.Holder.GetType().Name + "." + t.Property.Name)))));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>Whether an interface of the class (what the API publishes of it) declares the
        /// property with a setter.</summary>
        private static bool Settable(Type type, string name) =>
            type.GetInterfaces().Any(face => face.GetProperty(name, Public) is { CanWrite: true });

        private static bool Holds(byte[] data, string text)
        {
            foreach (byte[] pattern in new[] { System.Text.Encoding.Unicode.GetBytes(text), System.Text.Encoding.UTF8.GetBytes(text) })
                if (data.AsSpan().IndexOf(pattern) >= 0) return true;
            return false;
        }

        private static IShapeCollection FirstShapes(IPresentation root) => ((SlideCollection)root.Zeduva)[0].Shapes;

        /// <summary>A target of the deck of the declared type that holds the text, and how it is
        /// taken out of the deck, or null where none is made for it: a shape (for a shape or
        /// `object`), a slide, a section, a comment, a chart's cell.</summary>
        private static (object Target, Action Remove)? Target(IPresentation root, Type declared, string text)
        {
            var slides = (SlideCollection)root.Zeduva;
            var shapes = slides[0].Shapes;
            if (declared.IsAssignableFrom(typeof(AutoShape)))
            {
                var shape = shapes.AddAutoShape(ShapeType.RECTANGLE, 0, 0, 10, 10);
                shape.TextFrame.Text = text;
                return (shape, () => shapes.Remove(shape));
            }
            if (declared.IsAssignableFrom(typeof(Slide)))
            {
                var slide = slides.AddEmptySlide(slides[0].LayoutSlide);
                slide.Shapes.AddAutoShape(ShapeType.RECTANGLE, 0, 0, 10, 10).TextFrame.Text = text;
                return (slide, () => slides.Remove(slide));
            }
            if (declared.IsAssignableFrom(typeof(Section)))
            {
                var section = root.Sections.AddSection(text, slides[0]);
                return (section, () => root.Sections.RemoveSection(section));
            }
            if (declared.IsAssignableFrom(typeof(Comment)))
            {
                var author = root.CommentAuthors.AddAuthor(text, "G");
                return (author.Comments.AddComment(text, slides[0], PointF.Empty, DateTime.MinValue), () => root.CommentAuthors.Remove(author));
            }
            if (declared.IsAssignableFrom(typeof(Zelkor.Zeduva.Charts.ChartDataCell)))
            {
                var chart = shapes.AddChart(Zelkor.Zeduva.Charts.ChartType.CLUSTERED_COLUMN, 0, 0, 10, 10);
                return (chart.ChartData.ChartDataWorkbook.GetCell(0, "B9", text), () => shapes.Remove(chart));
            }
            return null;
        }
    }
}
